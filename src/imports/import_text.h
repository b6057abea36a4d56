#pragma once
// The text of a file to import. The apps write UTF-8 with or without a
// byte-order mark, or Windows-1252; which one is decided from the bytes.

#include <QByteArray>
#include <QString>

struct ImportText {
    QString text;
    // The bytes hold control characters no text file has (a picture, a database).
    bool binary = false;
};

ImportText decodeImportText(const QByteArray& bytes);
