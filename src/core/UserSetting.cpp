// Menu visibility and rights.
#include "UserSetting.h"

#include "Components.h"
#include "Connection.h"
#include "DbError.h"
#include "Globals.h"
#include "MenuCatalogue.h"
#include "ScreenHost.h"
#include "SettingsData.h"
#include "UsersData.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QVector>
#include <algorithm>
#include <functional>

namespace {

// Items the disabling reset leaves as they are (by number).
const QSet<int> kKeptEnabled = {22, 123, 129, 227, 228};

// Items the hiding reset leaves as they are (by window and name).
const QSet<QString> kKeptVisible = {"frmMedicare/mnuOptions",
                                    "frmMedicare/mnuSOAComplete",
                                    "frmMedicare/mnuCF3MCP",
                                    "frmMedicare/mnuCF3NonMCP",
                                    "frmMedicare/mnuPHICBatchReceived",
                                    "frmMedicare/mnuReprintP34",
                                    "frmMedicare/mnuNewFormat",
                                    "frmMedicare/mnuStandardForm2",
                                    "frmMedicare/mnuPartVBlank",
                                    "frmMedicare/mnuRadioLedger",
                                    "frmReportList/mnuPaymentSummary",
                                    "frmReportList/mnuPaymentSummaryPHIC",
                                    "frmReportList/mnuMachineFee",
                                    "frmReportList/mnuMonthlyPHICReport",
                                    "frmReportList/mnuDailyMedCensusIP",
                                    "frmReportList/mnuMedDedClaims",
                                    "frmReportList/mnuDedSummary",
                                    "frmReportList/mnuDedSummaryInPatient",
                                    "frmReportList/mnuDedSummaryOutPatient",
                                    "frmReportList/mnuMedDedSummary",
                                    "frmReportList/mnuPS",
                                    "frmReportList/mnuUnpaid",
                                    "frmReportList/mnuUpdate",
                                    "frmReportList/mnuUpaidUpdated",
                                    "frmReportList/mnuPMCUnpaidbyYear",
                                    "frmReportList/mnuMedicpaymentFullypaid",
                                    "frmReportList/mnuMedicPaymentByPxIndividual",
                                    "frmReportList/mnuMedicPaymentByPxIndividualUnderpaid",
                                    "frmReportList/mnuMedicPaymentByPxIndividualOverpaid",
                                    "frmReportList/mnuMedicPaymentByPxIndividualFullypaid",
                                    "frmReportList/mnuMedicPaymentByPxCompany",
                                    "frmReportList/mnuMedicPaymentByPxCompanyFullypaid",
                                    "frmReportList/mnuMedicPaymentByPxAll",
                                    "frmReportList/mnuMedicPaymentByPxUnpaid",
                                    "frmReportList/mnuMedicPaymentByPxOverpaid",
                                    "frmReportList/mnuMedicPaymentByPxFullypaid",
                                    "frmReportList/mnuMedicpaymentbyIndividualFullypaid",
                                    "frmReportList/mnuMedicPaymentByCompany",
                                    "frmReportList/mnuMedicpaymentbyCompanyUnderpaid",
                                    "frmReportList/mnuMedicpaymentbyCompanyOverpaid",
                                    "frmReportList/mnuMedicpaymentbyCompanyFullypaid",
                                    "frmReportList/mnuARMTY",
                                    "frmReportList/mnuARAll",
                                    "frmReportList/mnuARAPY",
                                    "frmReportList/mnuYearlyGroupedAging",
                                    "frmReportList/mnuYearlyAgingSummary",
                                    "frmReportList/mnuARTrasmittalDate",
                                    "frmReportList/mnuARTDMemberType",
                                    "frmReportList/mnuARTDAPYearly",
                                    "frmReportList/mnuARTDAPYearlyGrouped",
                                    "frmReportList/mnuARTDAPYearlySummary",
                                    "frmReportList/mnuBFNF",
                                    "frmReportList/mnuBFOF",
                                    "frmReportList/mnuBlankForm4",
                                    "frmReportList/mnuBlankForm1",
                                    "frmReportList/mnuDetailTransmittalRep",
                                    "frmReportList/mnuSummaryTransmittalRep",
                                    "frmReportList/mnuMonthlyTransmittalList",
                                    "frmReportList/mnuDMCOP",
                                    "frmReportList/mnuDoctorsAll",
                                    "frmReportList/mnuDoctorsFee",
                                    "frmReportList/mnuDetailedDoctorsFee",
                                    "frmReportList/mnuSortedbyDoctor",
                                    "frmReportList/mnuERLogbook",
                                    "frmReportList/mnuMedicareLogBook",
                                    "frmReportList/mnuMedicareLogBookSum",
                                    "frmReportList/mnulistRadio",
                                    "frmReportList/mnuFiledMedClaimsOut",
                                    "frmReportList/mnuUnprintedClaimIN",
                                    "frmReportList/mnuUntransmittedClaims",
                                    "frmReportList/mnuUntransmittedClaimsIN",
                                    "frmReportList/mnuUntransmittedClaimsOP",
                                    "frmReportList/mnuUnReceivedClaims",
                                    "frmReportList/mnuUnclaimRefunds"};

// The right flag a rights row sets with its item.
bool* flagOf(int id) {
    Globals& s = g();
    switch (id) {
        case 1:
            return &s.AllowDataEntry;
        case 4:
            return &s.AllowAutoCompute;
        case 6:
            return &s.AllowForm1Entry;
        case 9:
            return &s.AllowPHICReceivedTagging;
        case 13:
            return &s.AllowPaymentEntry;
        case 19:
            return &s.AllowReasonUnderpayment;
        case 22:
            return &s.AllowSOA;
        case 25:
            return &s.AllowForm3;
        case 28:
            return &s.AllowForm2;
        case 37:
            return &s.AllowTransmittalReport;
        default:
            return nullptr;
    }
}

// The MenuIDs the logged-in user's rights rows grant (main window's items), as the last full pass read them.
QSet<int>& heldRights() {
    static QSet<int> held;
    return held;
}

// The main window's items outside the rights.
const QSet<QString> kOutsideRights = {"mnuList", "mnuExit", "mnuFeeAdjustment"};

// The number of a main window item in the catalogue; 0 when it has none.
int numberOf(const QString& item) {
    static const QHash<QString, int> numbers = [] {
        QHash<QString, int> n;
        for (const menus::MenuEntry& e : menus::catalogue())
            if (QLatin1String(e.window) == QLatin1String("frmMedicare") && !n.contains(QLatin1String(e.item)))
                n.insert(QLatin1String(e.item), e.id);
        return n;
    }();
    return numbers.value(item);
}

// Calls `visit` with every named item of the main window's menus and the rights it needs: its own
// number, else its nearest numbered heading's (`inherited`).
void walkItems(const QList<QAction*>& actions, const QList<int>& inherited,
               const std::function<void(QAction*, const QList<int>&)>& visit) {
    for (QAction* a : actions) {
        if (a->isSeparator()) continue;
        const QString name = a->menu() ? a->menu()->objectName() : a->objectName();
        if (name.isEmpty()) continue;
        QList<int> needs;
        if (!kOutsideRights.contains(name)) {
            const int own = numberOf(name);
            needs = own ? QList<int>{own} : inherited;
        }
        visit(a, needs);
        if (a->menu()) walkItems(a->menu()->actions(), needs, visit);
    }
}

void walkMainItems(const std::function<void(QAction*, const QList<int>&)>& visit) {
    QWidget* w = ui::screens().screen(QStringLiteral("frmMedicare"));
    if (!w) return;
    if (auto* bar = w->findChild<QMenuBar*>()) walkItems(bar->actions(), {}, visit);
}

bool holdsAll(const QList<int>& ids) {
    return std::all_of(ids.begin(), ids.end(), [](int id) { return heldRights().contains(id); });
}

// True when the entry is an item of the window acted on (empty: both windows).
bool ofWindow(const menus::MenuEntry& e, const QString& window) {
    return window.isEmpty() || window == QLatin1String(e.window);
}

void clearFlags(bool includingSoa) {
    Globals& s = g();
    s.AllowDataEntry = s.AllowAutoCompute = s.AllowForm1Entry = s.AllowPHICReceivedTagging = false;
    s.AllowPaymentEntry = s.AllowReasonUnderpayment = s.AllowForm3 = s.AllowForm2 = s.AllowTransmittalReport = false;
    if (includingSoa) s.AllowSOA = false;
}

// ---- items and their states during a pass

// The item of a catalogue name (window and item as the catalogue spells them), remembered while it
// lives (a window made anew has items of its own, found again).
QAction* actionOf(const char* window, const char* name) {
    static QHash<QPair<const char*, const char*>, QPointer<QAction>> known;
    QPointer<QAction>& k = known[qMakePair(window, name)];
    if (!k) k = UserSetting::item(QLatin1String(window), QLatin1String(name));
    return k;
}

// The item of a catalogue entry, by its place in the catalogue.
QAction* actionOf(const menus::MenuEntry& e) {
    static QVector<QPointer<QAction>> known(int(menus::catalogue().size()));
    QPointer<QAction>& k = known[int(&e - menus::catalogue().data())];
    if (!k) k = UserSetting::item(QLatin1String(e.window), QLatin1String(e.item));
    return k;
}

// applyAll works on the items' states here and sets each item once at its end, so an item that the
// resets hide or disable and a row shows or enables again does not change twice (each change is
// sent to its menus).
struct State {
    bool visible;
    bool enabled;
    bool wasEnabled;          // the value last set before the pass
    bool recorded;            // the item holds that value (Qt reports a hidden item as disabled)
    bool enabledSet = false;  // a step set it
};
QHash<QAction*, State>* pending = nullptr;

State& stateOf(QAction* a) {
    auto it = pending->find(a);
    if (it == pending->end()) {
        const QVariant set = a->property("rightsEnabled");
        const bool on = set.isValid() ? set.toBool() : a->isEnabled();
        it = pending->insert(a, {a->isVisible(), on, on, set.isValid()});
    }
    return *it;
}
bool shown(QAction* a) { return pending ? stateOf(a).visible : a->isVisible(); }
void show(QAction* a, bool on) {
    if (pending)
        stateOf(a).visible = on;
    else
        a->setVisible(on);
}
void enable(QAction* a, bool on) {
    if (pending) {
        State& st = stateOf(a);
        st.enabled = on;
        st.enabledSet = true;
    } else
        UserSetting::setEnabled(a, on);
}

// Sets every item of a pass to the state it reached, also when a step failed.
struct PendingStates {
    QHash<QAction*, State> states;
    PendingStates() { pending = &states; }
    ~PendingStates() {
        pending = nullptr;
        for (auto it = states.begin(); it != states.end(); ++it) {
            QAction* a = it.key();
            if (a->isVisible() != it->visible) a->setVisible(it->visible);
            if (it->enabledSet && (!it->recorded || it->wasEnabled != it->enabled))
                UserSetting::setEnabled(a, it->enabled);
        }
    }
};

// The entries whose hiding the visibility reset leaves out.
bool keptVisible(const menus::MenuEntry& e) {
    static const QSet<const menus::MenuEntry*> kept = [] {
        QSet<const menus::MenuEntry*> set;
        for (const menus::MenuEntry& c : menus::catalogue())
            if (kKeptVisible.contains(QLatin1String(c.window) + QLatin1Char('/') + QLatin1String(c.item)))
                set.insert(&c);
        return set;
    }();
    return kept.contains(&e);
}

// Visits the objects below `parent` in the order findChild() looks through them: a level's children
// before their own children.
void eachBelow(QObject* parent, const std::function<void(QObject*)>& visit) {
    const QObjectList& children = parent->children();
    for (QObject* child : children) visit(child);
    for (QObject* child : children) eachBelow(child, visit);
}

// The named items of a window as findChild() finds them by name: the first action of the name, else
// the item of the first menu of the name.
QHash<QString, QPointer<QAction>> itemsByName(QWidget* w) {
    QHash<QString, QPointer<QAction>> actions, menus;
    eachBelow(w, [&](QObject* o) {
        const QString name = o->objectName();
        if (name.isEmpty()) return;
        if (auto* a = qobject_cast<QAction*>(o)) {
            if (!actions.contains(name)) actions.insert(name, a);
        } else if (auto* m = qobject_cast<QMenu*>(o)) {
            if (!menus.contains(name)) menus.insert(name, m->menuAction());
        }
    });
    for (auto it = menus.cbegin(); it != menus.cend(); ++it)
        if (!actions.contains(it.key())) actions.insert(it.key(), it.value());
    return actions;
}

}  // namespace

UserSetting& UserSetting::instance() {
    static UserSetting u;
    return u;
}

bool UserSetting::isEnabled(const QAction* a) {
    const QVariant v = a->property("rightsEnabled");
    return v.isValid() ? v.toBool() : a->isEnabled();
}

void UserSetting::setEnabled(QAction* a, bool on) {
    a->setProperty("rightsEnabled", on);
    a->setEnabled(on);
}

QAction* UserSetting::item(const QString& window, const QString& name) {
    // a window not built yet is passed over: its opening applies the rights to its items (the reports
    // window, which the start-up's pass builds, at each later opening)
    if (!ui::screens().isLoaded(window)) return nullptr;
    QWidget* w = ui::screens().screen(window);
    // the window's items by name, gathered in one walk per window instance: a window of some two hundred
    // items is walked once, not searched once per name
    struct Found {
        QPointer<QWidget> window;
        QHash<QString, QPointer<QAction>> items;
    };
    static QHash<QString, Found> found;
    Found& f = found[window];
    if (f.window != w) {
        f.window = w;
        f.items = itemsByName(w);
    }
    if (QAction* known = f.items.value(name)) return known;
    // an item made after the walk
    QAction* a = w->findChild<QAction*>(name);
    if (!a)
        if (auto* m = w->findChild<QMenu*>(name)) a = m->menuAction();
    if (a) f.items.insert(name, a);
    return a;
}

void UserSetting::Initialize_Menu(const QString& window) {
    for (const menus::MenuEntry& e : menus::catalogue()) {
        if (kKeptEnabled.contains(e.id) || !ofWindow(e, window)) continue;
        if (QAction* a = actionOf(e)) enable(a, false);
    }
    if (window.isEmpty() || window == QLatin1String("frmReportList"))
        if (QAction* a = actionOf("frmReportList", "mnuPaymentAPVPosted")) enable(a, false);
    if (window.isEmpty()) clearFlags(false);
}

void UserSetting::Initialize_MenuVisibility(const QString& window) {
    for (const menus::MenuEntry& e : menus::catalogue()) {
        if (!e.visibility || !ofWindow(e, window) || keptVisible(e)) continue;
        if (QAction* a = actionOf(e)) show(a, false);
    }
    // hidden here and shown by no installation row ("Monthly OR Reports" and "Transaction Logs" have
    // no row of this step)
    if (window.isEmpty() || window == QLatin1String("frmReportList"))
        for (const char* name :
             {"mnuPaymentAPVPosted", "mnuProcessPerformance", "mnuDeptReceivable", "mnuMonthlyOR", "mnuEDLogs"})
            if (QAction* a = actionOf("frmReportList", name)) show(a, false);
}

QList<int> UserSetting::rightsOf(const QString& item) {
    QList<int> found;
    walkMainItems([&](QAction* a, const QList<int>& needs) {
        const QString name = a->menu() ? a->menu()->objectName() : a->objectName();
        if (name == item) found = needs;
    });
    return found;
}

bool UserSetting::holds(int menuId) { return heldRights().contains(menuId); }

bool UserSetting::mayOpen(const QString& item) { return holdsAll(rightsOf(item)); }

void UserSetting::Load_UserSetting(const QString& window) {
    const bool mainItems = window.isEmpty() || window == QLatin1String("frmMedicare");
    if (mainItems) heldRights().clear();
    try {
        const db::Recordset rs = database::users::userSettings(db::shared(), CurrentUser().EmployeeCode().trimmed());
        const int menuId = rs.columnIndex(QStringLiteral("MenuID")), status = rs.columnIndex(QStringLiteral("Status"));
        for (int r = 0; r < rs.rowCount(); ++r) {
            const menus::MenuEntry* e = menus::find(db::Recordset::toText(rs.at(r, menuId)));
            if (!e || !ofWindow(*e, window)) continue;
            const bool on = db::Recordset::toFlag(rs.at(r, status));
            if (QAction* a = actionOf(*e)) enable(a, on);
            if (bool* flag = flagOf(e->id)) *flag = on;
            if (QLatin1String(e->window) == QLatin1String("frmMedicare")) {
                if (on)
                    heldRights().insert(e->id);
                else
                    heldRights().remove(e->id);
            }
        }
    } catch (const std::exception& ex) {
        // the pass ends without a message; what was applied stays, the rest keeps the reset state
        qWarning("UserSetting.Load_UserSetting: %s", ex.what());
    }
    // the items without a number of their own follow the rights of their headings: a heading the
    // reset leaves enabled ("Options") opens them only for a user whose row grants it
    if (mainItems)
        walkMainItems([](QAction* a, const QList<int>& needs) {
            if (!needs.isEmpty() && !numberOf(a->menu() ? a->menu()->objectName() : a->objectName()))
                enable(a, holdsAll(needs));
        });
}

void UserSetting::Load_MenuSetting(const QString& window) {
    const db::Recordset rs = database::settings::menuStatuses(db::shared());
    const int menuId = rs.columnIndex(QStringLiteral("MenuID")), status = rs.columnIndex(QStringLiteral("Status"));
    for (int r = 0; r < rs.rowCount(); ++r) {
        const menus::MenuEntry* e = menus::find(db::Recordset::toText(rs.at(r, menuId)));
        if (!e || !e->visibility || !ofWindow(*e, window)) continue;
        bool guarded = true;
        for (const char* guard : e->guards) {
            QAction* ga = actionOf(e->window, guard);
            if (!ga || !shown(ga)) guarded = false;  // every guard is read
        }
        if (!guarded) continue;
        if (QAction* a = actionOf(*e)) show(a, db::Recordset::toFlag(rs.at(r, status)));
    }
}

void UserSetting::applyAll(const QString& window) {
    // the start-up's pass reaches the reports window's items too, which builds (loads) the window: it
    // then stays built and hidden, and its first opening shows what this pass set
    QWidget* reports = window.isEmpty() ? ui::screens().screen(QStringLiteral("frmReportList")) : nullptr;
    {
        const PendingStates states;
        Initialize_MenuVisibility(window);
        Load_MenuSetting(window);
        Initialize_Menu(window);
        Load_UserSetting(window);
    }
    if (reports) reports->setProperty(kRightsOfStartUp, true);
}

void UserSetting::reapplyForCurrentUser() {
    Initialize_Menu();
    // the five items the reset leaves alone go back to the state their window builds them in
    // (enabled), so none keeps the state a previous user's row gave it
    for (int id : kKeptEnabled) {
        const menus::MenuEntry* e = menus::find(QString::number(id));
        if (QAction* a = e ? actionOf(*e) : nullptr) setEnabled(a, true);
    }
    clearFlags(true);
    g().AllowFeeUpdate = false;
    Load_UserSetting();
}
