#pragma once
// The files the program exports for spreadsheet programs and for moving data
// to other programs: UTF-8 with byte-order mark (so that umlauts show right),
// ";" between cells, lines ended by CR LF; proposed in the user's documents
// folder, never in the data folder the user does not see.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A cell for a ";" file: quoted when it holds a separator, a quote or a line break.
QString exportCell(const QString& text);

// The rows' cells, each made an export cell, joined by ";", each row ended by
// CR LF, encoded as UTF-8 with byte-order mark.
QByteArray exportFileBytes(const QList<QStringList>& rows);

// A text (a plate) as part of a file name: characters no file name may hold,
// control characters and path separators among them, become "_".
QString exportFileNamePart(const QString& text);

// Where an export is proposed: the user's documents folder when it exists,
// otherwise the home folder.
QString exportFolder();
