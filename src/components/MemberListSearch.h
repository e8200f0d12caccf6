// The member search window.
#pragma once

#include "Library.h"

namespace comp {

/// The member search window ("frmMemberSearch").
class MemberListSearch : public Library {
public:
    /// Shows the member search started on `text`, listing the members of the member type `memberTypeCode`
    /// (the type's code as text; members whose type was never recorded are listed too; "" lists all).
    /// Answers the PhilHealth number of the member picked, "" when cancelled.
    QString SearchMember(const QString& text, const QString& memberTypeCode);
};

}  // namespace comp
