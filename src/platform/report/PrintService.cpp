// The program's printer and the print service.
#include "PrintService.h"

#include "Report.h"

#include <QPrinter>
#include <memory>

namespace report {

namespace {
class ShippedPrintService : public PrintService {
public:
    void print(Report& report) override { report.print(programPrinter()); }
};

ShippedPrintService shipped;
PrintService* installed = nullptr;
}  // namespace

PrintService& printService() { return installed ? *installed : shipped; }
void setPrintService(PrintService* service) { installed = service; }

QPrinter& programPrinter() {
    static std::unique_ptr<QPrinter> printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer;
}

}  // namespace report
