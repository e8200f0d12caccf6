// The stores the program keeps in globals for the whole run, without widgets.
#pragma once

#include "BuildFilesStore.h"
#include "ClaimStore.h"
#include "CurrentUser.h"
#include "DoctorStore.h"
#include "LoginGuard.h"
#include "MemberTypeStore.h"
#include "PatientStore.h"
#include "SharedClasses.h"
#include "ZipCodeStore.h"

#include <functional>
#include <memory>

namespace comp {

/// The globals holding the stores (the search windows and the other components with windows are in
/// components(), Components.h). Start-up creates the claim store, the current user, the patient store
/// and the shared classes; the others come into being at their first use. Tests put fakes in place
/// before start-up runs.
struct Stores {
    std::unique_ptr<ClaimStore> ClaimLibrary;
    std::unique_ptr<CurrentUserComponent> CurrentUser;
    std::unique_ptr<PatientStore> PatientLibrary;
    std::unique_ptr<SharedClasses> SharedClassesObject;

    std::unique_ptr<DoctorStore> DoctorLibrary;
    std::unique_ptr<ZipCodeStore> ZipCodeLibrary;
    std::unique_ptr<MemberTypeStore> MedicareTypeLibrary;
    std::unique_ptr<BuildFilesStore> BuildFilesLibrary;

    /// The login guard (loginGuard()) and its clock; the counts themselves are in the database.
    std::unique_ptr<LoginGuard> LoginAttempts;
};

/// The one set of stores.
Stores& stores();
/// Releases every store (resetComponents() calls it).
void resetStores();

/// The windows the stores open: the components library installs them (installStoreWindows(),
/// Components.h) when it registers its windows and when the components are reset.
struct StoreWindows {
    /// Shows the login window for the user and returns when it closes (CurrentUserComponent::ShowMain).
    std::function<void(CurrentUserComponent& user)> login;
    /// Opens the Claim Form 4 entry window for the entry object (Cf4Entry::showEntry).
    std::function<void(const Cf4Entry& entry)> cf4Entry;
};
StoreWindows& storeWindows();

}  // namespace comp

// The globals by the names the screens use; each is created on first use.
comp::ClaimStore& ClaimLibrary();
comp::CurrentUserComponent& CurrentUser();
comp::PatientStore& PatientLibrary();
comp::SharedClasses& SharedClasses();
comp::DoctorStore& DoctorLibrary();
comp::ZipCodeStore& ZipCodeLibrary();
comp::MemberTypeStore& MedicareTypeLibrary();
comp::BuildFilesStore& BuildFilesLibrary();
