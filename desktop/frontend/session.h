#pragma once
// The shared text variables of the front end, alive for the whole run.
#include <QString>

namespace zmt::frontend::session {
inline QString directorio;      // program directory, with its trailing separator
inline QString fichero;         // current file name
inline QString ficheroaux;      // second file name: program to start, report, graph file
inline QString dato;            // one item of a value list being copied
inline QString ficheroentrada;  // batch list: input name / line
inline QString ficherosalida;   // batch list: output name / line
}  // namespace zmt::frontend::session
