// The store globals.
#include "Stores.h"

#include "OnFirstUse.h"

namespace comp {

// Holds the stores in one static set and hands them out through global accessors, each creating
// its store when the set has none. The window callbacks sit in a separate static, so resetting the
// stores leaves them installed.
Stores& stores() {
    static Stores s;
    return s;
}

// Destroys every store held; references obtained earlier must not be used afterwards, and the next
// accessor call makes a fresh object.
void resetStores() { stores() = Stores{}; }

StoreWindows& storeWindows() {
    static StoreWindows w;
    return w;
}

LoginGuard& loginGuard() { return onFirstUse(stores().LoginAttempts); }

}  // namespace comp

comp::ClaimStore& ClaimLibrary() { return comp::onFirstUse(comp::stores().ClaimLibrary); }
comp::CurrentUserComponent& CurrentUser() { return comp::onFirstUse(comp::stores().CurrentUser); }
comp::PatientStore& PatientLibrary() { return comp::onFirstUse(comp::stores().PatientLibrary); }
comp::SharedClasses& SharedClasses() { return comp::onFirstUse(comp::stores().SharedClassesObject); }
comp::DoctorStore& DoctorLibrary() { return comp::onFirstUse(comp::stores().DoctorLibrary); }
comp::ZipCodeStore& ZipCodeLibrary() { return comp::onFirstUse(comp::stores().ZipCodeLibrary); }
comp::MemberTypeStore& MedicareTypeLibrary() { return comp::onFirstUse(comp::stores().MedicareTypeLibrary); }
comp::BuildFilesStore& BuildFilesLibrary() { return comp::onFirstUse(comp::stores().BuildFilesLibrary); }
