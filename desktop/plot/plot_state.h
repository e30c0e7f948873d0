#pragma once
// Plot state shared by every part of the plot window. It belongs to the
// desktop program, not to the window: it survives the window's closing and
// is overwritten series by series by the next graph file read.

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace zmt::plot {

constexpr int kMaxSeries = 10;    // rows 1..10 of datosx / datosy
constexpr int kSeriesSlots = 20;  // slots 1..20 of series
constexpr int kMaxPoints = 500;   // kept points a series

struct Punto {
  double x = 0.0;
  double y = 0.0;
};

struct Serie {
  bool visible = false;
  std::int16_t npuntos = 0;
  std::int16_t marcas = 0;
  std::int16_t tipolinea = 0;
  std::int16_t grosor = 0;
  std::int16_t estilolinea = 0;
  std::int32_t color = 0;
  std::vector<Punto> puntos;  // indices 1..500 once read; index 0 unused
  QString nombre;
  double leyendax = 0.0;
  double leyenday = 0.0;
  Punto minimo;
  Punto maximo;
};

// Point k (1-based) of a series' points; a series never read has no points
// and yields (0, 0), as does an index outside them.
Punto pointAt(const std::vector<Punto>& puntos, int k);

using DataTable = std::array<std::array<double, kMaxPoints + 1>, kMaxSeries + 1>;

// What the plot shows: the graph file read in (title, labels, series and
// their data), the mode, and the corners of the data and of the scale.
struct PlotState {
  QString titulo;
  QString etiquetax;
  QString etiquetay;
  std::int16_t nseries = 0;
  std::int16_t modo = 0;
  DataTable datosx{};
  DataTable datosy{};
  std::array<double, 3> normas{};
  std::array<Serie, kSeriesSlots + 1> series{};
  QString ficherografico;
  QString titulobase;
  QString nombrefichero;
  QString mensaje;
  std::int16_t estilo = 0;
  QString textoanterior;

  Punto mindatos;
  Punto maxdatos;
  Punto minescala;
  Punto maxescala;
};

// Variables of the plot window kept from one opening to the next.
struct PlotWindowVariables {
  std::array<Punto, 3> cajaanterior{};  // indices 1 and 2
  std::int16_t indiceleyenda = 0;
  std::int32_t agarrex = 0;
  std::int32_t agarrey = 0;
};

}  // namespace zmt::plot
