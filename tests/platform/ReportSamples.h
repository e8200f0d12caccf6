// Small report definitions the engine tests open.
#pragma once

namespace samples {
/// A list grouped by category, on pages small enough to need two, with every kind of total.
extern const char* const groupedList;
/// Six parameter fields of every type, printed in one line.
extern const char* const paramsReport;
/// A subreport listing the work rows of the user its own parameter names.
extern const char* const subReport;
/// A list with the subreport "Part.rpt" in its report footer, between two texts.
extern const char* const mainReport;
/// A fixed-position form: a box, texts, an option, a formula and a barcode, moved by the printer offset.
extern const char* const formReport;
/// A letter without data: three texts on one page.
extern const char* const letterReport;
/// A form with an element of no known type.
extern const char* const unknownKind;
/// A list printing a column its query does not return.
extern const char* const unknownField;
}  // namespace samples
