// Where reports are printed: the program's printer as set up, or a test's recorder.
#pragma once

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

}  // namespace report
