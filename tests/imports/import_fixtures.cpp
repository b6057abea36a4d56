#include "import_fixtures.h"

#include "common/text_file.h"
#include "test_env.h"

#include <QDir>

QString testDataPath(const QString& relative)
{
    return QDir(QStringLiteral(IMPORT_TESTS_DIR)).filePath(relative);
}

QString fixturePath(const QString& name)
{
    return testDataPath(QStringLiteral("fixtures/") + name);
}

QByteArray fixtureBytes(const QString& name)
{
    return readFileBytes(fixturePath(name));
}

ImportReading readText(const QString& text, ImportFormat format, const ColumnMapping& mapping)
{
    return readImport(decodeImportText(text.toUtf8()), ReadRequest{format, mapping, 2025});
}

QStringList fileLines(const QString& path)
{
    QStringList lines = decodeText(readFileBytes(path)).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}
