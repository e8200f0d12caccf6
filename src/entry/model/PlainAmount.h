// An amount as the entry screens write it into a box that holds a plain number.
#pragma once

#include "Money.h"

#include <QString>

namespace entrysupport {

/// An amount as its shortest decimal text ("250", "312.5", "-12").
QString plainAmount(Money m);

}  // namespace entrysupport
