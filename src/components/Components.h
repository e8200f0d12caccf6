// The component objects the program keeps in globals for the whole run.
#pragma once

#include "BuildFilesStore.h"
#include "ClaimStore.h"
#include "CodeSearch.h"
#include "CurrentUser.h"
#include "DoctorListSearch.h"
#include "DoctorStore.h"
#include "EmployerStore.h"
#include "IcdSearch.h"
#include "LoginGuard.h"
#include "MemberCheck.h"
#include "MemberListSearch.h"
#include "MemberTypeStore.h"
#include "PatientStore.h"
#include "RvsSearch.h"
#include "SharedClasses.h"
#include "ZipCodeStore.h"
#include "ZipSearch.h"

#include <memory>

namespace comp {

/// The globals holding the components. Start-up creates the first seven; the other eight come into
/// being at their first use, as does the online member check. Tests put fakes in place before start-up runs.
struct Components {
    std::unique_ptr<ClaimStore> ClaimLibrary;
    std::unique_ptr<CurrentUserComponent> CurrentUser;
    std::unique_ptr<PatientStore> PatientLibrary;
    std::unique_ptr<IcdSearch> ICDSearch;
    std::unique_ptr<CodeSearch> CodeSearchLibrary;
    std::unique_ptr<SharedClasses> SharedClassesObject;
    std::unique_ptr<EmployerStore> EmployerList;

    std::unique_ptr<DoctorStore> DoctorLibrary;
    std::unique_ptr<DoctorListSearch> DoctorListLibrary;
    std::unique_ptr<ZipCodeStore> ZipCodeLibrary;
    std::unique_ptr<ZipSearch> ZipSearchLibrary;
    std::unique_ptr<MemberTypeStore> MedicareTypeLibrary;
    std::unique_ptr<MemberListSearch> MemberListLibrary;
    std::unique_ptr<BuildFilesStore> BuildFilesLibrary;
    std::unique_ptr<RvsSearch> RVSLibrary;

    std::unique_ptr<MemberCheck> MemberCheckLibrary;

    /// The login guard (loginGuard()) and its clock; the counts themselves are in the database.
    std::unique_ptr<LoginGuard> LoginAttempts;
};

/// The one set of components.
Components& components();
/// Releases every component (tests, between cases).
void resetComponents();

/// Registers the windows of the component libraries: the search windows, the online member check,
/// the patient-results viewer and the Claim Form 4 entry window.
void registerScreens();

}  // namespace comp

// The globals by the names the screens use; the eight libraries are created on first use.
comp::ClaimStore& ClaimLibrary();
comp::CurrentUserComponent& CurrentUser();
comp::PatientStore& PatientLibrary();
comp::IcdSearch& ICDSearch();
comp::CodeSearch& CodeSearch();
comp::SharedClasses& SharedClasses();
comp::EmployerStore& EmployerList();
comp::DoctorStore& DoctorLibrary();
comp::DoctorListSearch& DoctorListLibrary();
comp::ZipCodeStore& ZipCodeLibrary();
comp::ZipSearch& ZipSearchLibrary();
comp::MemberTypeStore& MedicareTypeLibrary();
comp::MemberListSearch& MemberListLibrary();
comp::BuildFilesStore& BuildFilesLibrary();
comp::RvsSearch& RVSLibrary();
/// The online member check (the manual one unless a test installed another).
comp::MemberCheck& MemberCheckLibrary();
