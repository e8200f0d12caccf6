// The program's printer and the print service.
#include "PrintService.h"

#include "Report.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

namespace report {

namespace {

std::unique_ptr<QPrinter>& printerSlot() {
    static std::unique_ptr<QPrinter> printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return printer;
}

PdfFileChooser& pdfChooser() {
    static PdfFileChooser chooser;
    return chooser;
}

/// True when the printer has nowhere to print: a system printer where the system has none installed,
/// or the PDF output Qt falls back to on such a system, with no file named.
bool noPrinterInstalled(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat) return printer.outputFileName().isEmpty();
    return QPrinterInfo::availablePrinters().isEmpty();
}

class ShippedPrintService : public PrintService {
public:
    void print(Report& report) override {
        QPrinter& printer = programPrinter();
        if (noPrinterInstalled(printer)) {
            if (!pdfChooser()) throw ReportError(QStringLiteral("No printer is installed."));
            const QString file = pdfChooser()(report.layout().name);
            if (file.isEmpty()) return;  // the user cancelled the file dialog
            report.exportPdf(file);
            return;
        }
        try {
            report.print(printer);
        } catch (...) {
            resetProgramPrinter();
            throw;
        }
        if (printer.printerState() != QPrinter::Idle) resetProgramPrinter();
    }
};

ShippedPrintService shipped;
PrintService* installed = nullptr;
}  // namespace

PrintService& printService() { return installed ? *installed : shipped; }
void setPrintService(PrintService* service) { installed = service; }

QPrinter& programPrinter() { return *printerSlot(); }

void resetProgramPrinter() {
    const QPrinter& old = *printerSlot();
    auto fresh = std::make_unique<QPrinter>(QPrinter::HighResolution);
    fresh->setOutputFileName(old.outputFileName());
    fresh->setOutputFormat(old.outputFormat());
    if (old.outputFormat() == QPrinter::NativeFormat && !old.printerName().isEmpty())
        fresh->setPrinterName(old.printerName());
    fresh->setPageLayout(old.pageLayout());
    fresh->setCopyCount(old.copyCount());
    fresh->setColorMode(old.colorMode());
    fresh->setDuplex(old.duplex());
    fresh->setFullPage(old.fullPage());
    printerSlot() = std::move(fresh);
}

void setPdfFileChooser(PdfFileChooser chooser) { pdfChooser() = std::move(chooser); }

}  // namespace report
