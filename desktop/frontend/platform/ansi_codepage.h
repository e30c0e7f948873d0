#pragma once
// Text files exchanged with the fitting programs are in the Windows-1252
// code page: one byte a character, so the middle dot of the labels and of
// the report survives the round trip.
#include <QByteArray>
#include <QString>

namespace zmt::frontend::platform {

QByteArray toAnsi(const QString& text);  // unmappable characters become '?'
QString fromAnsi(const QByteArray& bytes);

}  // namespace zmt::frontend::platform
