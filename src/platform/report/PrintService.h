// Where reports are printed: the program's printer as set up, or a test's recorder.
#pragma once

#include <QString>
#include <functional>

class QPrinter;

namespace report {

class Report;

/// Prints a report without a dialog. The shipped service prints on the program's printer; tests
/// install one that records what was printed.
class PrintService {
public:
    virtual ~PrintService() = default;
    virtual void print(Report& report) = 0;
};

/// The service in use (the shipped one unless another was installed).
PrintService& printService();
/// Installs a service; nullptr puts back the shipped one.
void setPrintService(PrintService* service);

/// The program's printer: the system's default printer until the printer set-up chooses another.
/// The one place the program's printer settings live.
QPrinter& programPrinter();

/// Puts a fresh printer in place of the program's printer, carrying over what the printer set-up
/// chose (printer, output file, page layout, copies, colour, duplex). A print that failed leaves
/// Qt's printer active for good, so every later print and set-up would fail until a restart; the
/// shipped service calls this after every failed print.
void resetProgramPrinter();

/// Asked by the shipped service when the program's printer is a system printer and none is
/// installed: the PDF file to print to ("" when the user cancels). `docName` is the report's name.
using PdfFileChooser = std::function<QString(const QString& docName)>;
/// Installs the chooser (the report viewers install one that asks through the file dialog);
/// without one, printing with no printer installed raises ReportError.
void setPdfFileChooser(PdfFileChooser chooser);

}  // namespace report
