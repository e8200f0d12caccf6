// The component objects with windows the program keeps in globals for the whole run.
#pragma once

#include "CodeSearch.h"
#include "DoctorListSearch.h"
#include "EmployerStore.h"
#include "IcdSearch.h"
#include "MemberCheck.h"
#include "MemberListSearch.h"
#include "RvsSearch.h"
#include "Stores.h"
#include "ZipSearch.h"

#include <memory>

namespace comp {

/// The globals holding the components with windows (the stores are in stores(), Stores.h). Start-up
/// creates the ICD and code searches and the employer list; the others come into being at their first
/// use, as does the online member check. Tests put fakes in place before start-up runs.
struct Components {
    std::unique_ptr<IcdSearch> ICDSearch;
    std::unique_ptr<CodeSearch> CodeSearchLibrary;
    std::unique_ptr<EmployerStore> EmployerList;

    std::unique_ptr<DoctorListSearch> DoctorListLibrary;
    std::unique_ptr<ZipSearch> ZipSearchLibrary;
    std::unique_ptr<MemberListSearch> MemberListLibrary;
    std::unique_ptr<RvsSearch> RVSLibrary;

    std::unique_ptr<MemberCheck> MemberCheckLibrary;
};

/// The one set of components.
Components& components();
/// Releases every store and every component (tests, between cases), and installs the stores' windows.
void resetComponents();
/// Installs the windows the stores open (storeWindows()): the login window and the Claim Form 4 entry.
void installStoreWindows();

/// Registers the windows of the component libraries: the search windows, the online member check,
/// the patient-results viewer and the Claim Form 4 entry window (and installs the stores' windows).
void registerScreens();

}  // namespace comp

// The globals by the names the screens use; the libraries are created on first use.
comp::IcdSearch& ICDSearch();
comp::CodeSearch& CodeSearch();
comp::EmployerStore& EmployerList();
comp::DoctorListSearch& DoctorListLibrary();
comp::ZipSearch& ZipSearchLibrary();
comp::MemberListSearch& MemberListLibrary();
comp::RvsSearch& RVSLibrary();
/// The online member check (the manual one unless a test installed another).
comp::MemberCheck& MemberCheckLibrary();
