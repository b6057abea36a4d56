#pragma once
// The bytes of a file to import. Fuelio hands out its backup as a zip archive;
// the CSV file inside it is taken. Files beyond a size no vehicle's history
// reaches are refused before they are read, so the window never stalls on them.

#include <QByteArray>
#include <QString>

inline constexpr qint64 kMaxImportBytes = 20'000'000;

struct ImportBytes {
    QByteArray bytes;
    // Why the file cannot be imported; empty when `bytes` holds its content.
    QString error;
};

ImportBytes loadImportFile(const QString& path);

// The path a user typed or pasted: without surrounding blanks and quotes; a
// file manager's "file://" address as the local path it names.
QString typedImportPath(const QString& text);

// The CSV file inside a zip archive; other bytes are returned unchanged.
ImportBytes unpackIfZip(QByteArray bytes);
