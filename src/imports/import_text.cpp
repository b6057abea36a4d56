#include "imports/import_text.h"

#include "common/text_file.h"

#include <QStringDecoder>

namespace {

// NUL, or many control characters other than tab and line ends, mean the
// bytes are no text. A few stray ones (a form feed in a note) are tolerated.
bool looksBinary(const QString& text)
{
    qsizetype controls = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0)
            return true;
        if (u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n')
            ++controls;
    }
    return controls > 8 && controls * 100 > text.size();
}

bool startsWithByteOrderMark(const QByteArray& bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
           bytes.startsWith("\xFE\xFF");
}

} // namespace

ImportText decodeImportText(const QByteArray& bytes)
{
    ImportText result;
    if (startsWithByteOrderMark(bytes)) {
        result.text = decodeText(bytes);
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        result.text = utf8(bytes);
        // Bytes that are no UTF-8 are Windows-1252, which can decode any byte.
        if (utf8.hasError())
            result.text = decodeText(bytes);
    }
    // Fuelio leaves stray byte-order marks inside cells; they are never content.
    result.text.remove(QChar(0xFEFF));
    result.binary = looksBinary(result.text);
    return result;
}
