#pragma once
// What the kW / kVA / current converter window shows when the main window opens it: the
// converter's own circuit record, taken over from the single zuded when that window was used
// last, and the texts its fields start with.
#include "engineering/conversion_tool.h"

namespace velmo::tools {

struct ConverterStart {
    engineering::ConversionTool tool;
    double U = 0;             // the supply voltage shown whole
    bool drie_fasen = true;   // the "3 fase" box and its "3x"/"1x"
};

// Updates `basis_geg_calculator` (three-phase; a copy of the single zuded's base data when
// `laatste_form_dat_aktief_was` is 1, three-phase again after the transformer window) and gives
// the fields: power and current none, the power factor of the record; after the single zuded
// its load by power or by current, as its circuit gives it, converted on its supply.
ConverterStart start_kW_kVA_calculator_waarden(const engineering::ConversionTool &shown);

} // namespace velmo::tools
