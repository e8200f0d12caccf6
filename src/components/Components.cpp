// The component globals.
#include "Components.h"

#include "LoginDialog.h"
#include "OnFirstUse.h"
#include "ScreenHost.h"

namespace comp {

// Keeps the one set of window components and hands its members out by reference. The accessors at
// the end pass their slot to onFirstUse, while the member check makes the manual one itself when
// its slot is empty. The windows for login and Claim Form 4 entry are plugged in as callbacks,
// which a reset installs again after emptying the set.
Components& components() {
    static Components c;
    return c;
}

void resetComponents() {
    resetStores();
    // Assigning a fresh set destroys the old components, so a reference taken from an accessor
    // earlier must not be used after this.
    components() = Components{};
    installStoreWindows();
}

void installStoreWindows() {
    StoreWindows& w = storeWindows();
    w.login = [](CurrentUserComponent& user) {
        auto* dialog = new LoginDialog(&user);
        ui::showModal(dialog);
        delete dialog;
    };
    w.cf4Entry = [](const Cf4Entry& e) {
        ui::screens().open(QStringLiteral("frmCF4Entry"),
                           {{QStringLiteral("IdNum"), e.IdNum},
                            {QStringLiteral("StationID"), e.StationID},
                            {QStringLiteral("Title"), e.Title},
                            {QStringLiteral("EmployeeCode"), e.EmployeeCode}},
                           e.nonmodal ? ui::Modality::Modeless : ui::Modality::Modal);
    };
}

}  // namespace comp

comp::IcdSearch& ICDSearch() { return comp::onFirstUse(comp::components().ICDSearch); }
comp::CodeSearch& CodeSearch() { return comp::onFirstUse(comp::components().CodeSearchLibrary); }
comp::EmployerStore& EmployerList() { return comp::onFirstUse(comp::components().EmployerList); }
comp::DoctorListSearch& DoctorListLibrary() { return comp::onFirstUse(comp::components().DoctorListLibrary); }
comp::ZipSearch& ZipSearchLibrary() { return comp::onFirstUse(comp::components().ZipSearchLibrary); }
comp::MemberListSearch& MemberListLibrary() { return comp::onFirstUse(comp::components().MemberListLibrary); }
comp::RvsSearch& RVSLibrary() { return comp::onFirstUse(comp::components().RVSLibrary); }
comp::MemberCheck& MemberCheckLibrary() {
    // A reference to the slot itself, so the object made here stays for later calls.
    auto& p = comp::components().MemberCheckLibrary;
    if (!p) p = std::make_unique<comp::ManualMemberCheck>();
    return *p;
}
