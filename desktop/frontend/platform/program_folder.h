#pragma once
#include <QString>

namespace zmt::frontend::platform {

// The program directory: the folder of the running executable followed by a
// separator. Tests point it at a folder of their own.
QString programFolder();
void overrideProgramFolder(const QString& folder);  // empty: back to the executable's folder

}  // namespace zmt::frontend::platform
