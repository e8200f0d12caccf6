// Reading a report definition file (JSON).
#include "Definition.h"

#include "Report.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QPageSize>

namespace report {

namespace {

// Turns a JSON report file into a Definition that reports share, its rectangles, margins and page
// size in points. The entry function compares the file and its shared parts with the texts kept
// from the last read and hands back the kept Definition when nothing changed. Otherwise the shared
// parts are merged under the file as plain JSON, and a Reader builds the Definition from the
// merged object. The Reader holds the path for fault messages and the factor to points, which has
// to be set before elements, bands or the page are converted. Faults leave as ReportError, and a
// failed read keeps nothing.
class Reader {
public:
    explicit Reader(QString path) : path_(std::move(path)) {}

    // Being [[noreturn]], it lets unitFactor end on a fault without a return value. The message
    // carries the file name without its folder.
    [[noreturn]] void fail(const QString& what) const {
        throw ReportError(QStringLiteral("Report file %1: %2").arg(QFileInfo(path_).fileName(), what));
    }

    // Points per unit of the file, matched case-sensitively; no unit means points. 10 mm become 10
    // * 72 / 25.4 = 28.35 pt, and 1440 twips become 72 pt.
    double unitFactor(const QString& unit) const {
        if (unit.isEmpty() || unit == QLatin1String("pt")) return 1.0;
        if (unit == QLatin1String("mm")) return 72.0 / 25.4;
        if (unit == QLatin1String("in")) return 72.0;
        if (unit == QLatin1String("twip")) return 72.0 / 1440.0;
        fail(QStringLiteral("unknown unit \"%1\"").arg(unit));
    }

    // Lets a long text, query or formula be written as an array of lines. They are joined by a
    // space, not a line break, so the result is one line; an entry that is not a string adds an
    // empty part.
    static QString joined(const QJsonValue& v) {
        if (!v.isArray()) return v.toString();
        QStringList parts;
        for (const QJsonValue& p : v.toArray()) parts << p.toString();
        return parts.join(QLatin1Char(' '));
    }

    // Only the keys present replace the base's values, so "bold": false switches off an inherited
    // bold while a missing "bold" keeps it. The size is taken as written, without the unit factor.
    FontDef font(const QJsonValue& v, const FontDef& base) const {
        FontDef f = base;
        if (!v.isObject()) return f;
        const QJsonObject o = v.toObject();
        if (o.contains(QLatin1String("family"))) f.family = o.value(QLatin1String("family")).toString();
        if (o.contains(QLatin1String("size"))) f.size = o.value(QLatin1String("size")).toDouble();
        if (o.contains(QLatin1String("bold"))) f.bold = o.value(QLatin1String("bold")).toBool();
        if (o.contains(QLatin1String("italic"))) f.italic = o.value(QLatin1String("italic")).toBool();
        if (o.contains(QLatin1String("underline"))) f.underline = o.value(QLatin1String("underline")).toBool();
        return f;
    }

    // Builds one element, its rectangle scaled by k_, so the unit must be known by now. Missing
    // numbers read as 0 and missing texts as empty; only the checks that call fail() refuse an
    // element.
    Element element(const QJsonObject& o, const FontDef& baseFont) const {
        static const QHash<QString, Element::Kind> kinds{
            {QStringLiteral("text"), Element::Kind::Text},          {QStringLiteral("field"), Element::Kind::Field},
            {QStringLiteral("line"), Element::Kind::Line},          {QStringLiteral("box"), Element::Kind::Box},
            {QStringLiteral("image"), Element::Kind::Image},        {QStringLiteral("barcode"), Element::Kind::Barcode},
            {QStringLiteral("subreport"), Element::Kind::Subreport}};
        const QString type = o.value(QLatin1String("type")).toString(QStringLiteral("text"));
        if (!kinds.contains(type)) fail(QStringLiteral("unknown element type \"%1\"").arg(type));
        Element e;
        e.kind = kinds.value(type);
        e.rect = QRectF(o.value(QLatin1String("x")).toDouble() * k_, o.value(QLatin1String("y")).toDouble() * k_,
                        o.value(QLatin1String("w")).toDouble() * k_, o.value(QLatin1String("h")).toDouble() * k_);
        e.text = joined(o.value(QLatin1String("text")));
        e.field = o.value(QLatin1String("field")).toString();
        e.format = o.value(QLatin1String("format")).toString();
        // A field without a heading of its own is headed by its field name.
        e.heading = o.value(QLatin1String("heading")).toString(e.field);
        e.visible = o.value(QLatin1String("visible")).toString();
        e.font = font(o.value(QLatin1String("font")), baseFont);
        // Any other word, or none, aligns left.
        const QString align = o.value(QLatin1String("align")).toString();
        e.align = align == QLatin1String("right")    ? Qt::AlignRight
                  : align == QLatin1String("center") ? Qt::AlignHCenter
                                                     : Qt::AlignLeft;
        // The line width is not multiplied by k_: 0.5 stays 0.5 in a file measured in mm.
        e.lineWidth = o.value(QLatin1String("lineWidth")).toDouble(0.5);
        e.source = o.value(QLatin1String("src")).toString();
        e.subreport = o.value(QLatin1String("name")).toString();
        e.showText = o.value(QLatin1String("showText")).toBool(false);
        e.codeSetB = o.value(QLatin1String("codeSet")).toString().compare(QLatin1String("B"), Qt::CaseInsensitive) == 0;
        // Checked here so that a nameless field or subreport is reported with the file's name
        // while it is read.
        if (e.kind == Element::Kind::Field && e.field.isEmpty()) fail(QStringLiteral("a field element names no field"));
        if (e.kind == Element::Kind::Subreport && e.subreport.isEmpty())
            fail(QStringLiteral("a subreport element names no subreport"));
        return e;
    }

    // Keeps the file's order. A missing or non-array value gives an empty list.
    QList<Element> elements(const QJsonValue& v, const FontDef& baseFont) const {
        QList<Element> out;
        for (const QJsonValue& e : v.toArray()) out << element(e.toObject(), baseFont);
        return out;
    }

    // A band that is missing or not an object comes back as a default Band; an empty object still
    // counts as present, with height 0 and no elements.
    Band band(const QJsonValue& v, const FontDef& baseFont) const {
        Band b;
        if (!v.isObject()) return b;
        const QJsonObject o = v.toObject();
        b.present = true;
        b.height = o.value(QLatin1String("height")).toDouble() * k_;
        b.visible = o.value(QLatin1String("visible")).toString();
        b.elements = elements(o.value(QLatin1String("elements")), baseFont);
        return b;
    }

    QSizeF pageSize(const QJsonObject& page) const {
        static const QHash<QString, QPageSize::PageSizeId> named{
            {QStringLiteral("letter"), QPageSize::Letter},
            {QStringLiteral("legal"), QPageSize::Legal},
            {QStringLiteral("a4"), QPageSize::A4},
            {QStringLiteral("a5"), QPageSize::A5},
            {QStringLiteral("executive"), QPageSize::Executive},
            {QStringLiteral("folio"), QPageSize::FanFoldGermanLegal}};
        QSizeF size;
        // A width in the file takes precedence over a named size, and the height must then be
        // given too: left out it reads as 0 and is refused below.
        if (page.contains(QLatin1String("width"))) {
            size = QSizeF(page.value(QLatin1String("width")).toDouble() * k_,
                          page.value(QLatin1String("height")).toDouble() * k_);
        } else {
            const QString name = page.value(QLatin1String("size")).toString(QStringLiteral("Letter")).toLower();
            if (!named.contains(name)) fail(QStringLiteral("unknown page size \"%1\"").arg(name));
            size = QPageSize(named.value(name)).size(QPageSize::Point);
        }
        if (size.width() <= 0 || size.height() <= 0) fail(QStringLiteral("the page has no size"));
        // a named size is portrait unless the page says landscape; a size given in figures stays as given
        const QString orientation = page.value(QLatin1String("orientation")).toString();
        // Compares the shape asked for with the shape at hand: Letter is 612 x 792, so "landscape"
        // gives true != false and the sides are swapped. A word other than "landscape" counts as
        // portrait.
        if (!orientation.isEmpty() && (orientation == QLatin1String("landscape")) != (size.width() > size.height()))
            size.transpose();
        return size;
    }

    /// The file's JSON object; the fault names the file.
    QJsonObject parse(const QByteArray& json) const {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
        if (doc.isNull() || !doc.isObject())
            fail(QStringLiteral("%1 at character %2").arg(error.errorString()).arg(error.offset));
        return doc.object();
    }

    // Builds the Definition from an object whose shared parts are already merged in. The order
    // matters: the unit comes before every measure, the report's font before the bands and the
    // form that inherit it, and the offset last, once the margins and the form exist.
    std::shared_ptr<const Definition> read(const QJsonObject& o) {
        auto def = std::make_shared<Definition>();
        def->path = QFileInfo(path_).absoluteFilePath();
        def->folder = QFileInfo(path_).absolutePath();
        // Without a name the file name serves, less its last suffix: "claim.v2.json" gives
        // "claim.v2".
        def->name = o.value(QLatin1String("name")).toString(QFileInfo(path_).completeBaseName());
        k_ = unitFactor(o.value(QLatin1String("unit")).toString());

        const QJsonObject page = o.value(QLatin1String("page")).toObject();
        def->pageSize = pageSize(page);
        const QJsonObject m = page.value(QLatin1String("margins")).toObject();
        def->margins = QMarginsF(
            m.value(QLatin1String("left")).toDouble() * k_, m.value(QLatin1String("top")).toDouble() * k_,
            m.value(QLatin1String("right")).toDouble() * k_, m.value(QLatin1String("bottom")).toDouble() * k_);
        def->font = font(o.value(QLatin1String("font")), FontDef{});

        static const QHash<QString, ValueType> types{{QStringLiteral("text"), ValueType::Text},
                                                     {QStringLiteral("number"), ValueType::Number},
                                                     {QStringLiteral("boolean"), ValueType::Boolean},
                                                     {QStringLiteral("date"), ValueType::Date}};
        for (const QJsonValue& v : o.value(QLatin1String("parameters")).toArray()) {
            // A bare string is short for an object holding only a name, which makes it a text
            // parameter without a default.
            const QJsonObject p = v.isString() ? QJsonObject{{QStringLiteral("name"), v}} : v.toObject();
            ParameterDef pd;
            pd.name = p.value(QLatin1String("name")).toString();
            const QString type = p.value(QLatin1String("type")).toString(QStringLiteral("text"));
            if (!types.contains(type)) fail(QStringLiteral("unknown parameter type \"%1\"").arg(type));
            pd.type = types.value(type);
            pd.defaultValue = p.value(QLatin1String("default")).toVariant();
            def->parameters << pd;
        }
        for (const QJsonValue& v : o.value(QLatin1String("formulas")).toArray()) {
            const QJsonObject f = v.toObject();
            def->formulas << FormulaDef{f.value(QLatin1String("name")).toString(),
                                        joined(f.value(QLatin1String("text")))};
        }
        const QJsonObject options = o.value(QLatin1String("options")).toObject();
        for (auto it = options.begin(); it != options.end(); ++it)
            def->options << qMakePair(it.key(), it.value().toVariant());
        const QJsonObject subs = o.value(QLatin1String("subreports")).toObject();
        for (auto it = subs.begin(); it != subs.end(); ++it) def->subreports.insert(it.key(), it.value().toString());

        const QJsonObject data = o.value(QLatin1String("data")).toObject();
        def->data.schema = data.value(QLatin1String("schema")).toString();
        def->data.query = joined(data.value(QLatin1String("query")));
        def->data.procedure = data.value(QLatin1String("procedure")).toString();
        for (const QJsonValue& a : data.value(QLatin1String("args")).toArray()) def->data.args << a.toString();

        // The bands pass the report's font down to their elements, so an element need only state
        // what differs from it.
        def->reportHeader = band(o.value(QLatin1String("reportHeader")), def->font);
        def->pageHeader = band(o.value(QLatin1String("pageHeader")), def->font);
        def->detail = band(o.value(QLatin1String("detail")), def->font);
        def->pageFooter = band(o.value(QLatin1String("pageFooter")), def->font);
        def->reportFooter = band(o.value(QLatin1String("reportFooter")), def->font);
        // Groups stay in the order of the file.
        for (const QJsonValue& v : o.value(QLatin1String("groups")).toArray()) {
            const QJsonObject g = v.toObject();
            GroupDef gd;
            gd.field = g.value(QLatin1String("field")).toString();
            if (gd.field.isEmpty()) fail(QStringLiteral("a group names no field"));
            gd.header = band(g.value(QLatin1String("header")), def->font);
            gd.footer = band(g.value(QLatin1String("footer")), def->font);
            def->groups << gd;
        }
        def->form = elements(o.value(QLatin1String("form")), def->font);

        // the printer's offset moves everything the definition places
        const QJsonObject offset = o.value(QLatin1String("offset")).toObject();
        const QPointF shift(offset.value(QLatin1String("x")).toDouble() * k_,
                            offset.value(QLatin1String("y")).toDouble() * k_);
        // Form elements are moved one by one, while band elements keep their rectangles and the
        // margins move instead. What one side gains the other loses, so the area between them
        // keeps its size: margins of 36 and 36 with x = 5 become 41 and 31.
        if (!shift.isNull()) {
            for (Element& e : def->form) e.rect.translate(shift);
            def->margins = QMarginsF(def->margins.left() + shift.x(), def->margins.top() + shift.y(),
                                     def->margins.right() - shift.x(), def->margins.bottom() - shift.y());
        }
        return def;
    }

private:
    QString path_;
    // Points per unit of the file; 1 until read() sets it from "unit".
    double k_ = 1.0;
};

/// The formulas of a base and of the file laid over it: a formula of the file replaces the base's
/// formula of its name, the others follow the base's.
QJsonArray formulasLaidOver(const QJsonArray& base, const QJsonArray& over) {
    // The base's order is kept and a replaced formula stays in its place: A, B under B', C gives
    // A, B', C.
    QJsonArray out = base;
    for (const QJsonValue& f : over) {
        const QString name = f.toObject().value(QLatin1String("name")).toString();
        qsizetype at = 0;
        while (at < out.size() && out.at(at).toObject().value(QLatin1String("name")).toString() != name) ++at;
        if (at < out.size())
            out.replace(at, f);
        else
            out.append(f);
    }
    return out;
}

/// `over` laid over `base`: an object of both is merged key by key, the formulas by name, any other
/// value of `over` wins.
QJsonObject laidOver(const QJsonObject& base, const QJsonObject& over) {
    // Works on raw JSON, before any unit is applied, so the "unit" that wins here also governs
    // measures that came from the base.
    QJsonObject out = base;
    for (auto it = over.begin(); it != over.end(); ++it) {
        const QJsonValue below = out.value(it.key());
        // Arrays other than "formulas" are replaced whole: a file with its own "groups" or
        // "parameters" gets none of the base's. Objects merge deeper: margins of left 10, top 10
        // under left 20 give left 20, top 10.
        if (it.key() == QLatin1String("formulas") && it.value().isArray() && below.isArray())
            out.insert(it.key(), formulasLaidOver(below.toArray(), it.value().toArray()));
        else if (it.value().isObject() && below.isObject())
            out.insert(it.key(), laidOver(below.toObject(), it.value().toObject()));
        else
            out.insert(it.key(), it.value());
    }
    return out;
}

// `what` says in the message which kind of file could not be opened.
QByteArray fileText(const QString& path, const QString& what) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("Cannot open the %1 %2.").arg(what, QDir::toNativeSeparators(path)));
    return file.readAll();
}

/// The definition's object with its shared parts: a "base" names a file (relative to the folder of the
/// file that names it) whose object lies under this one; a base may have a base of its own. `bases`
/// and `texts` collect the path and the text of every shared part read, in order.
QJsonObject withBases(const QString& path, const QByteArray& json, QStringList& bases, QList<QByteArray>& texts) {
    Reader reader(path);
    QJsonObject o = reader.parse(json);
    QString at = path;
    for (int depth = 0; o.contains(QLatin1String("base")); ++depth) {
        // Eight shared parts may be read; a further "base" is refused, which also ends a chain
        // where two files name each other.
        if (depth == 8) reader.fail(QStringLiteral("its shared parts name each other"));
        const QString base = QFileInfo(at).dir().filePath(o.value(QLatin1String("base")).toString());
        // Taken out before the merge, since this object wins over the part beneath and would
        // otherwise bring the same base back.
        o.remove(QLatin1String("base"));
        const QByteArray text = fileText(base, QStringLiteral("shared report part"));
        // Path and text are added in pairs; the caller has already put the report file's text
        // first, so the text of bases[i] is texts[i + 1].
        bases << base;
        texts << text;
        // A Reader of its own makes a syntax fault name the shared part and not the report file.
        const QJsonObject under = Reader(base).parse(text);
        // What has been merged so far lies on top, so the file nearest to the report wins over
        // parts further down.
        o = laidOver(under, o);
        // the base's own base lies beside it
        if (under.contains(QLatin1String("base"))) {
            o.insert(QLatin1String("base"), under.value(QLatin1String("base")));
            // The next relative name is resolved from this part's folder, which may differ from
            // the report's.
            at = base;
        }
    }
    return o;
}

}  // namespace

// Reads the report file on every call, even when the kept definition is then returned, because its
// text is what shows a change. Throws ReportError when a file cannot be opened or the definition
// is refused.
std::shared_ptr<const Definition> readDefinition(const QString& path) {
    const QByteArray fileJson = fileText(path, QStringLiteral("report file"));
    // A definition is parsed once and kept while every file it is made of (the report file, then its
    // shared parts in order) holds the same text: printing claims one after the other opens the same
    // forms again and again, and parsing a form costs more than filling it. The texts decide which
    // shared parts a file names, so the kept parts' texts read again, each equal to its kept text,
    // give the same definition without parsing any of them. A definition is never changed once read,
    // so every report of the file shares it.
    struct Kept {
        QList<QByteArray> texts;  // the report file's, then each shared part's
        QStringList bases;
        std::shared_ptr<const Definition> definition;
    };
    // Guards the table only. Files are read and parsed outside the lock, so two threads may parse
    // the same report at once; each gets its own result and the later insert stays.
    static QMutex mutex;
    static QHash<QString, Kept> kept;
    // The absolute path lets different relative spellings of one file share an entry.
    const QString key = QFileInfo(path).absoluteFilePath();
    Kept before;
    {
        QMutexLocker lock(&mutex);
        // A copy, so the comparison below can go on without the lock while another thread replaces
        // the entry; the shared pointer keeps the definition alive.
        before = kept.value(key);
    }
    // An unknown path yields an empty Kept, whose null definition fails this test.
    if (before.definition && before.texts.value(0) == fileJson) {
        bool same = true;
        for (qsizetype i = 0; same && i < before.bases.size(); ++i) {
            QFile base(before.bases.at(i));
            // A shared part that cannot be opened counts as changed; the full read below then
            // raises the error that names it.
            same = base.open(QIODevice::ReadOnly) && base.readAll() == before.texts.at(i + 1);
        }
        if (same) return before.definition;
    }
    Kept now;
    now.texts << fileJson;
    Reader reader(path);
    // A plain search that spares most of the merge code for files without shared parts. A match
    // elsewhere in the text does no harm: withBases then finds no "base" key and returns the
    // object as parsed.
    const bool hasBase = fileJson.contains("\"base\"");
    const QJsonObject object = hasBase ? withBases(path, fileJson, now.bases, now.texts) : reader.parse(fileJson);
    // This Reader carries the report's path, so a wrong value that came from a shared part is
    // reported under the report file's name.
    now.definition = reader.read(object);
    QMutexLocker lock(&mutex);
    // Reached only after a complete read; a throw above leaves the earlier entry in place, to be
    // compared again at the next call.
    kept.insert(key, now);
    return now.definition;
}

}  // namespace report
