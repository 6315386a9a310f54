#pragma once
// The installation's default voltages, frequency and current type, kept in the user's settings
// ("Voltage_MS", "Voltage_LS", "Hz", "ACDC") and spread over every calculation place of a model
// at each New (by the set-all procedures of engineering/shared_settings.h).
#include <QString>

namespace velmo::model {
struct DataModel;
} // namespace velmo::model

namespace velmo::engineering {

// Reads, repairs and applies the four settings to `model`; asks the user when they are not all
// valid.
void check_default_spanning_uit_registry(model::DataModel &model);

// Asks the four values until they are valid, stores them in the settings and applies them to
// `model`. A dialog closed without an answer stops the asking: the places then get 400 V,
// 50 Hz, AC and a medium voltage of 10000 V (where no valid value was given), not stored.
void do_opvragen_default_spanning_en_zet_in_registry(model::DataModel &model, const QString &medium,
                                                     const QString &grid, const QString &frequency);

} // namespace velmo::engineering
