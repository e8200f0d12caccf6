// Registration of the component libraries' windows.
#include "Components.h"
#include "FieldLimits.h"
#include "ScreenHost.h"
#include "SearchWindow.h"
#include "frmCF4Entry.h"
#include "frmMemberCheck.h"
#include "frmPatientResults.h"

namespace comp {

// Registers window factories by name with the screen host, one for each search specification and
// one for each fixed window, then installs the callbacks through which the stores open windows.
// Every run of a factory makes a new window.
void registerScreens() {
    ui::ScreenHost& host = ui::screens();
    for (const SearchSpec& spec : searchSpecs())
        host.registerScreen(spec.name, [spec] {
            // Here spec is the lambda's own copy, so the factory can run after the loop has ended.
            auto* w = new SearchWindow(spec);
            fields::limit(w, {{"txtSearch"}});  // a search feeds no column
            return w;
        });
    host.registerScreen(QStringLiteral("frmMemberCheck"), [] { return new frmMemberCheck; });
    host.registerScreen(QStringLiteral("frmPatientResults"), [] { return new frmPatientResults; });
    host.registerScreen(QStringLiteral("frmCF4Entry"), [] { return new frmCF4Entry; });
    installStoreWindows();
}

}  // namespace comp
