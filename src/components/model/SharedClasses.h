// The shared classes: the user's class collection and the Claim Form 4 entry object.
#pragma once

#include <QString>
#include <memory>

namespace comp {

class CurrentUserComponent;

/// The Claim Form 4 entry object. showEntry() opens the Claim Form 4 entry window ("frmCF4Entry")
/// with the claim key, the station, the title and the employee code.
class Cf4Entry {
public:
    virtual ~Cf4Entry() = default;
    QString IdNum;
    QString StationID;
    QString Title;
    QString EmployeeCode;
    bool nonmodal = false;
    virtual void showEntry();
};

/// The current user's class collection (CurrentUser.VELQUAClasses).
class UserClasses {
public:
    bool UseClasses = false;
    /// Binds the classes to the database.
    void InitWithDB() { initialized_ = UseClasses; }
    bool initialized() const { return initialized_; }
    Cf4Entry& clsCF4() { return cf4_; }

private:
    bool initialized_ = false;
    Cf4Entry cf4_;
};

/// The shared-classes object of start-up: it is given the current user and the program folder.
/// It resolves the current user at each use, so after a Lock it works for the user who unlocked.
class SharedClasses {
public:
    virtual ~SharedClasses() = default;
    void setVelquaUser() { hasUser_ = true; }
    bool hasVelquaUser() const { return hasUser_; }
    CurrentUserComponent& VelquaUser() const;
    QString EXEPath;

private:
    bool hasUser_ = false;
};

}  // namespace comp
