#pragma once
// What the single-zuded calculation needs from modules and windows above it: the transformer
// calculation of a zuded fed by the transformer module, and the page of the result detail
// window when it is open. Those modules install their function at start-up; until one is
// installed the calculation goes on without it.
#include <QString>

#include <functional>

namespace velmo::zuded {

// The transformer station's calculation as the coupled zuded runs it: (module, context, text,
// re-run the coupled calculations, calling module, check selectivity against the coupled
// calculations). False stops the zuded calculation.
using TransformatorBerekening = std::function<bool(int module, int context, const QString &text, bool run_connected,
                                                   int calling_module, bool connected_selectivity)>;

// Installs the transformer calculation; an empty function removes it.
void installeer_bereken_transformator(TransformatorBerekening berekening);
bool bereken_transformator_is_geinstalleerd();
// Runs the installed transformer calculation; true when none is installed.
bool bereken_transformator(int module, int context, const QString &text, bool run_connected, int calling_module,
                           bool connected_selectivity);

// The result detail window tells which page it shows: 0 and up while it is visible, -1 while it
// is hidden or not made. An empty function removes it.
void installeer_detailvenster_pagina(std::function<int()> pagina);
int detailvenster_open_pagina();

} // namespace velmo::zuded
