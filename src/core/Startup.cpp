// Start-up sequence.
#include "Startup.h"

#include "Components.h"
#include "Connection.h"
#include "Errors.h"
#include "Globals.h"
#include "Messages.h"
#include "ScreenHost.h"
#include "Settings.h"
#include "frmSplash.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWindow>
#include <cstdio>
#include <exception>

namespace startup {

Hooks& hooks() {
    static Hooks h;
    return h;
}

QString libraryDisplayName(int index) {
    static const char* names[] = {"Bexmorin",   "Quorel",      "PRJZORVELDLL", "PRJZORVELLISTDLL",
                                  "Yulwents",   "YulwentList", "Tavrine",      "PimselClass",
                                  "PRJTOLMARE", "PRJSOLVET",   "PRJDRAVELIN",  "RVSVelqua"};
    return index >= 0 && index < 12 ? QLatin1String(names[index]) : QString();
}

namespace {
bool librariesConnected = false;  // the last Main() handed over to the main window

frmSplash* splash() { return static_cast<frmSplash*>(ui::screens().screen(QStringLiteral("frmSplash"))); }

void registerSplash() {
    if (!ui::screens().isRegistered(QStringLiteral("frmSplash")))
        ui::screens().registerScreen(QStringLiteral("frmSplash"), [] { return new frmSplash; });
}
}  // namespace

bool ConnectClassLibraries() {
    frmSplash* s = splash();
    auto raise = [s] { s->advance(); };
    auto cs = [] { return CurrentUser().SQLConnection().connectionString(); };
    try {
        if (!CurrentUser().Connected()) return false;
        raise();
        if (!ClaimLibrary().ConnectLibrary(cs())) return false;
        raise();
        if (!DoctorLibrary().ConnectLibrary(cs())) return false;
        raise();
        if (!DoctorListLibrary().ConnectLibrary(cs())) return false;
        raise();
        if (!ZipCodeLibrary().ConnectLibrary(cs())) return false;
        raise();
        if (!ZipSearchLibrary().ConnectLibrary(cs())) return false;
        raise();
        if (!MedicareTypeLibrary().ConnectLibrary(cs())) return false;
        raise();
        PatientLibrary().OpenConnection(cs());
        if (!PatientLibrary().ActiveConnection()) return false;
        raise();
        if (!MemberListLibrary().ConnectLibrary(cs())) return false;
        raise();
        if (!EmployerList().InitConnection(cs())) return false;
        raise();
        if (!BuildFilesLibrary().ConnectLibrary(cs())) return false;
        raise();
        if (!RVSLibrary().ConnectLibrary(cs())) return false;
        raise();
        s->showProgress();  // one paint of the bar for the steps
        return true;
    } catch (const std::exception&) {
        s->showFailure(libraryDisplayName(s->step()) + QStringLiteral(".dll was not able to connect to server."));
        return false;
    }
}

bool Main() {
    comp::Stores& c = comp::stores();
    // the seven objects of the run, in their order (a test may have put its own in place)
    ClaimLibrary();
    if (!c.CurrentUser) c.CurrentUser = std::make_unique<comp::CurrentUserComponent>();
    PatientLibrary();
    ICDSearch();
    CodeSearch();
    SharedClasses();
    EmployerList();

    librariesConnected = false;
    CurrentUser().PasswordDeptCode = QStringLiteral("8");
    CurrentUser().ShowMain();
    QApplication::processEvents();
    if (!CurrentUser().Connected()) return false;

    CodeSearch().SearchMode = true;
    CodeSearch().Initialize_Classes();
    CodeSearch().setConnection(CurrentUser().SQLConnection());
    CurrentUser().VELQUAClasses().UseClasses = true;
    CurrentUser().VELQUAClasses().InitWithDB();
    SharedClasses().setVelquaUser();
    SharedClasses().EXEPath = g().AppPath;

    registerSplash();
    ui::screens().open(QStringLiteral("frmSplash"), {}, ui::Modality::Modeless);
    // painted before the libraries connect (no event loop runs until then), unless the window system
    // exposed it at its show, which painted it
    const QWindow* shown = splash()->windowHandle();
    if (!shown || !shown->isExposed()) splash()->repaint();

    const bool connected = ConnectClassLibraries();
    librariesConnected = connected;
    if (connected) {
        settings::LoadAll();
        if (hooks().applyMenuRights) hooks().applyMenuRights();
        if (hooks().enableDisableOptions) hooks().enableDisableOptions(0);
        QWidget* mainWindow = ui::screens().screen(QStringLiteral("frmMedicare"));
        splash()->unload();
        if (mainWindow) ui::screens().open(QStringLiteral("frmMedicare"), {}, ui::Modality::Modeless);
    } else {
        splash()->showExit();
    }
    g().ClientReportPath = g().AppPath + QStringLiteral("/Reports/") + g().ClientName;
    return true;
}

void closeProgram() {
    ui::screens().reset();
    comp::resetComponents();
    db::setShared(nullptr);
}

int run(const std::function<int()>& exec) {
    // closes the program on every path out of here, the exceptional ones too, while QApplication lives
    struct Closer {
        ~Closer() { closeProgram(); }
    } closer;
    auto failed = [](int code, const QString& text) {
        std::fprintf(stderr, "phic: %s\n", text.toLocal8Bit().constData());
        return code;
    };
    try {
        if (!Main()) {
            // cancelled: on a working database a normal end; else the login window showed why
            if (CurrentUser().connection()) return ExitNormal;
            return failed(ExitNoDatabase,
                          QStringLiteral("the database could not be opened: ") + CurrentUser().connectionError());
        }
        // a library that did not connect leaves the splash window with its EXIT button up
        const QString unfinished = librariesConnected ? QString() : libraryDisplayName(splash()->step());
        const int rc = exec();
        if (!unfinished.isEmpty())
            return failed(ExitStartFailed,
                          QStringLiteral("start-up did not finish: %1 did not connect").arg(unfinished));
        return rc;
    } catch (const std::exception& e) {
        ui::showError(e);
        return failed(ExitError, errorText(e));
    }
}

}  // namespace startup
