// Small report definitions the engine tests open (kept apart: their texts hold characters moc misreads).
#include "ReportSamples.h"

namespace samples {

// The raw string needs its own delimiter, because texts such as "count()" contain the bracket and
// quote that would end a plain one. Margins of 10 leave 180 of the page height; less 15 each for
// page header and footer, 150 remain, or ten bands of 15, and fewer where the report header
// prints. The query sorts by Position first, since rows of one group must arrive together or the
// group would break twice. Including ReportSamples.h matters: its extern declarations let these
// constants be used from other files.
const char* const groupedList = R"json({
  "name": "Grouped",
  "page": {"width": 300, "height": 200, "margins": {"left": 10, "top": 10, "right": 10, "bottom": 10}},
  "parameters": [{"name": "@User"}],
  "data": {"schema": "REPORTS", "query": ["SELECT Position AS Grp, Description, Amount FROM {db}.rpt_Charges",
                                          "WHERE UserID = {?@USER} ORDER BY Position, EntryID"]},
  "reportHeader": {"height": 20, "elements": [{"type": "text", "x": 0, "y": 0, "w": 100, "h": 12, "text": "LIST"}]},
  "pageHeader": {"height": 15, "elements": [{"type": "text", "x": 0, "y": 0, "w": 100, "h": 12, "text": "HEAD p{#Page}"}]},
  "groups": [{"field": "Grp",
    "header": {"height": 15, "elements": [{"type": "text", "x": 0, "y": 0, "w": 100, "h": 12, "text": "Group {Grp}"}]},
    "footer": {"height": 15, "elements": [
      {"type": "text", "x": 0, "y": 0, "w": 100, "h": 12, "text": "Sub {Grp}"},
      {"type": "field", "x": 100, "y": 0, "w": 40, "h": 12, "field": "count()"},
      {"type": "field", "x": 180, "y": 0, "w": 100, "h": 12, "field": "sum(Amount)", "format": "###,###,##0.00", "align": "right"}]}}],
  "detail": {"height": 15, "elements": [
    {"type": "field", "x": 20, "y": 0, "w": 150, "h": 12, "field": "Description", "heading": "Item"},
    {"type": "field", "x": 180, "y": 0, "w": 100, "h": 12, "field": "Amount", "format": "###,###,##0.00", "align": "right"}]},
  "reportFooter": {"height": 15, "elements": [
    {"type": "text", "x": 0, "y": 0, "w": 100, "h": 12, "text": "Grand"},
    {"type": "field", "x": 100, "y": 0, "w": 40, "h": 12, "field": "count(Amount)"},
    {"type": "field", "x": 180, "y": 0, "w": 100, "h": 12, "field": "sum(Amount)", "format": "###,###,##0.00", "align": "right"}]},
  "pageFooter": {"height": 15, "elements": [
    {"type": "text", "x": 0, "y": 0, "w": 100, "h": 12, "text": "Page {#Page} of {#Pages}"},
    {"type": "field", "x": 180, "y": 0, "w": 100, "h": 12, "field": "sum(Amount)", "format": "###,###,##0.00", "align": "right"}]}
})json";

// The parameter names are declared with blanks around them or in lower case, yet the text refers
// to them trimmed and in capitals, so the lookup has to bridge both. Kind alone has a default, K0,
// to print when no value is set, and the number is printed twice: once within the text and once as
// a field with a format.
const char* const paramsReport = R"json({
          "parameters": [{"name": " @StartDate "}, {"name": "idnum"}, {"name": "Count", "type": "number"},
                         {"name": "Flag", "type": "boolean"}, {"name": "When", "type": "date"},
                         {"name": "Kind", "default": "K0"}],
          "reportHeader": {"height": 20, "elements": [
            {"type": "text", "x": 0, "y": 0, "w": 400, "h": 12,
             "text": "{?@STARTDATE}|{?IDNUM}|{?COUNT}|{?FLAG}|{?WHEN}|{?KIND}"},
            {"type": "field", "x": 0, "y": 12, "w": 100, "h": 12, "field": "?COUNT", "format": "###,##0.00"}]}
        })json";

// Parameters may be given as bare names, as here. The schema is Medicare while mainReport reads
// the table of the same name in REPORTS, so rows from the wrong database would show.
const char* const subReport = R"json({"parameters": ["@User"],
          "data": {"schema": "Medicare", "query": "SELECT Description FROM {db}.rpt_Charges WHERE UserID = {?@USER}"},
          "detail": {"height": 12, "elements": [{"type": "field", "x": 0, "y": 0, "w": 100, "h": 12, "field": "Description"}]}})json";

// The element's name, Part.rpt, is mapped to the definition file Sub.rpt, so subReport has to be
// stored under that second name. The text "below" starts at 14, just 2 under the top of the
// subreport, whose rows are 12 high: even one row reaches into its place.
const char* const mainReport = R"json({"parameters": ["@User"], "subreports": {"Part.rpt": "Sub.rpt"},
          "data": {"schema": "REPORTS", "query": "SELECT Description FROM {db}.rpt_Charges WHERE UserID = {?@USER}"},
          "detail": {"height": 12, "elements": [{"type": "field", "x": 0, "y": 0, "w": 100, "h": 12, "field": "Description"}]},
          "reportFooter": {"height": 30, "elements": [{"type": "text", "x": 0, "y": 0, "w": 50, "h": 12, "text": "above"},
            {"type": "subreport", "x": 40, "y": 12, "name": "Part.rpt"},
            {"type": "text", "x": 0, "y": 14, "w": 50, "h": 12, "text": "below"}]}})json";

// The offset moves the name text from 100, 50 to 105, 47. Preprinted is false, so the condition
// !$Preprinted holds and BLANK LINES prints; setting the option to true hides it. The formula's
// own text, plain, is what the @Options field starts with.
const char* const formReport = R"json({
          "unit": "pt", "page": {"size": "Letter"}, "offset": {"x": 5, "y": -3},
          "parameters": ["NAME", "TRACK"],
          "formulas": [{"name": "Options", "text": "plain"}],
          "options": {"Preprinted": false},
          "form": [
            {"type": "box", "x": 90, "y": 40, "w": 200, "h": 100},
            {"type": "text", "x": 100, "y": 50, "w": 150, "h": 12, "text": "{?NAME}"},
            {"type": "text", "x": 100, "y": 62, "w": 150, "h": 12, "text": "BLANK LINES", "visible": "!$Preprinted"},
            {"type": "field", "x": 100, "y": 120, "w": 150, "h": 12, "field": "@Options"},
            {"type": "image", "x": 10, "y": 10, "w": 40, "h": 40, "src": "logo.png"},
            {"type": "barcode", "x": 100, "y": 80, "w": 150, "h": 30, "text": "{?TRACK}"}]})json";

// Dear and the name share the same height on the page, and their boxes overlap between 60 and 90,
// so they read as one line although they are separate elements.
const char* const letterReport = R"json({"parameters": ["WHO"],
          "form": [{"type": "text", "x": 10, "y": 10, "w": 80, "h": 12, "text": "Dear"},
                   {"type": "text", "x": 60, "y": 10, "w": 80, "h": 12, "text": "{?WHO}"},
                   {"type": "text", "x": 10, "y": 30, "w": 80, "h": 12, "text": "Regards"}]})json";

// The bad type can be told from the definition alone, with no query to run, unlike the mistake in
// unknownField.
const char* const unknownKind = R"json({"form": [{"type": "circle"}]})json";

// The query is valid and needs no table; it returns One while the detail asks for Two. The mistake
// shows only when the fields are matched with the columns of the result.
const char* const unknownField = R"json({"data": {"query": "SELECT 1 AS One"},
          "detail": {"height": 10, "elements": [{"type": "field", "field": "Two"}]}})json";

}  // namespace samples
