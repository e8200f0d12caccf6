// The member search window.
#include "MemberListSearch.h"

#include "SearchWindow.h"

namespace comp {

QString MemberListSearch::SearchMember(const QString& text, const QString& memberTypeCode) {
    return runSearch(QStringLiteral("frmMemberSearch"), text, memberTypeCode);
}

}  // namespace comp
