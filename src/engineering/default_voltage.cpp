#include "engineering/default_voltage.h"

#include "engineering/shared_settings.h"
#include "model/data_model.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "services/settings_access.h"
#include "services/value_query.h"

#include <cmath>
#include <optional>

namespace velmo::engineering {

namespace {

const QString &voltage_settings_key() { return services::keyname_registry_tbv_generalsettings; }

QString voltage_setting(const char *name) { return services::read_from_registry(voltage_settings_key(), QString::fromLatin1(name)); }

void store_voltage_setting(const char *name, const QString &value)
{
    services::write_to_registry(voltage_settings_key(), QString::fromLatin1(name), value);
}

// A whole number as the settings hold it (a decimal comma read as a point); none for any other text.
std::optional<int> voltage_number_of(const QString &text)
{
    bool ok = false;
    const int value = services::komma_naar_punt(text).trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

void check_default_spanning_uit_registry(model::DataModel &m)
{
    QString medium = voltage_setting("Voltage_MS");
    QString grid = voltage_setting("Voltage_LS");
    if (grid.isEmpty()) {
        // Settings of an older version hold the grid voltage alone.
        grid = voltage_setting("voltage");
        store_voltage_setting("Voltage_LS", grid);
        medium = QStringLiteral("10000");
        store_voltage_setting("Voltage_MS", medium);
    }
    QString frequency = voltage_setting("Hz");
    if (!medium.isEmpty() && frequency.isEmpty()) {
        frequency = QStringLiteral("50");
        store_voltage_setting("Hz", frequency);
    }
    QString current = voltage_setting("ACDC");
    if (!medium.isEmpty() && current.isEmpty()) {
        current = QStringLiteral("AC");
        store_voltage_setting("ACDC", current);
    }

    if (!medium.isEmpty()) {
        const std::optional<int> value = voltage_number_of(medium);
        m.basis_geg_MS.Unet = value.value_or(0);
        if (!value || *value <= 0)
            medium.clear();
    }
    int u = 400;
    if (!grid.isEmpty()) {
        const std::optional<int> value = voltage_number_of(grid);
        u = value.value_or(0);
        m.basis_geg_trafo.Unet = u;
        if (!value || u <= 0)
            grid.clear();
    }
    int f = 50;
    if (!frequency.isEmpty()) {
        const std::optional<int> value = voltage_number_of(frequency);
        f = value.value_or(0);
        if (!value || f < 1)
            frequency.clear();
    }
    if (!current.isEmpty())
        m.basis_geg_trafo.acdc_is_ac = current == QLatin1String("AC");

    if (!medium.isEmpty() && !grid.isEmpty() && !frequency.isEmpty() && !current.isEmpty()) {
        m.basis_geg_trafo.Unet = u;
        zet_alle_spanningen_gelijk_nieuw(m, 3, m.basis_geg_trafo, m.schakeling_trafo);
        zet_alle_herzen_gelijk(m, f, true, true, true, true);
        zet_alle_ACDC_gelijk(m, m.basis_geg_trafo.acdc_is_ac, true, true, true, true);
        return;
    }
    services::toon_bericht(QStringLiteral("engineering.default_voltage.not_stored"));
    services::toon_bericht(QStringLiteral("engineering.default_voltage.asked_again"));
    do_opvragen_default_spanning_en_zet_in_registry(m, medium, grid, frequency);
}

void do_opvragen_default_spanning_en_zet_in_registry(model::DataModel &m, const QString &medium, const QString &grid,
                                                     const QString &frequency)
{
    services::WaardeOpvragen query;
    query.set_title(QStringLiteral("engineering.caption.request_default_voltage"));
    query.help_key = QStringLiteral("var.do_opvragen_default_spanning_en_zet_in_registry");
    services::WaardeRij &ms = query.rows[0];
    ms.shown = true;
    ms.set_left_label(QStringLiteral("engineering.caption.default_medium_voltage"));
    ms.set_right_label(QStringLiteral("engineering.caption.volt_phase_phase_kept"));
    ms.set_hint(QStringLiteral("engineering.caption.enter_high_voltage"));
    ms.items = {QStringLiteral("10000"), QStringLiteral("12000"), QStringLiteral("15000"), QStringLiteral("20000")};
    services::WaardeRij &ls = query.rows[1];
    ls.shown = true;
    ls.set_left_label(QStringLiteral("engineering.caption.default_grid_voltage"));
    ls.set_right_label(QStringLiteral("engineering.caption.volt_phase_phase_kept"));
    ls.set_hint(QStringLiteral("engineering.caption.enter_grid_voltage"));
    ls.items = {QStringLiteral("110"), QStringLiteral("380"), QStringLiteral("400"), QStringLiteral("420")};
    services::WaardeRij &hz = query.rows[2];
    hz.shown = true;
    hz.set_left_label(QStringLiteral("engineering.caption.default_grid_frequency"));
    hz.set_right_label(QStringLiteral("engineering.caption.hertz_kept"));
    hz.set_hint(QStringLiteral("engineering.caption.the_grid_frequency"));
    hz.items = {QStringLiteral("50"), QStringLiteral("60")};
    services::WaardeRij &acdc = query.rows[3];
    acdc.shown = true;
    acdc.pick_only = true;
    acdc.set_left_label(QStringLiteral("engineering.caption.system_ac_or_dc"));
    acdc.set_right_label(QStringLiteral("engineering.caption.is_ac"));
    acdc.set_hint(QStringLiteral("engineering.caption.system_dc_voltage"));
    acdc.items = {QStringLiteral("AC"), QStringLiteral("DC")};

    QString medium_text = medium, grid_text = grid, frequency_text = frequency, current_text = QStringLiteral("AC");
    // A channel that keeps answering without valid values (no window to type in) must not hold
    // the New for ever: after a few rounds it is treated as no answer.
    constexpr int max_rounds = 10;
    for (int round = 1;; ++round) {
        ms.text = medium_text;
        ls.text = grid_text;
        hz.text = frequency_text;
        acdc.text = current_text;
        if (round > max_rounds || !services::do_vqmwaardeopvragen(query)) {
            // No answer: the places get working values rather than 0 V and 0 Hz.
            if (m.basis_geg_MS.Unet < 10)
                m.basis_geg_MS.Unet = 10000;
            if (m.basis_geg_trafo.Unet < 1)
                m.basis_geg_trafo.Unet = 400;
            zet_alle_spanningen_gelijk_nieuw(m, 3, m.basis_geg_trafo, m.schakeling_trafo);
            zet_alle_herzen_gelijk(m, m.basis_geg_trafo.freq >= 1 ? m.basis_geg_trafo.freq : 50, true, true, true, true);
            zet_alle_ACDC_gelijk(m, m.basis_geg_trafo.acdc_is_ac, true, true, true, true);
            return;
        }
        medium_text = ms.text;
        grid_text = ls.text;
        frequency_text = hz.text;
        current_text = acdc.text;

        m.basis_geg_MS.Unet = voltage_number_of(medium_text).value_or(0);
        if (m.basis_geg_MS.Unet < 10)
            services::toon_bericht(QStringLiteral("engineering.default_voltage.medium_voltage_too_low"));
        else
            store_voltage_setting("Voltage_MS", QString::number(m.basis_geg_MS.Unet));

        m.basis_geg_trafo.Unet = voltage_number_of(grid_text).value_or(0);
        if (m.basis_geg_trafo.Unet < 1) {
            services::toon_bericht(QStringLiteral("engineering.default_voltage.grid_voltage_too_low"));
        } else {
            store_voltage_setting("Voltage_LS", QString::number(m.basis_geg_trafo.Unet));
            zet_alle_spanningen_gelijk_nieuw(m, 3, m.basis_geg_trafo, m.schakeling_trafo);
        }

        m.basis_geg_trafo.freq = voltage_number_of(frequency_text).value_or(0);
        if (m.basis_geg_trafo.freq < 1) {
            services::toon_bericht(QStringLiteral("engineering.default_voltage.grid_frequency_too_low"));
        } else {
            store_voltage_setting("Hz", QString::number(m.basis_geg_trafo.freq));
            zet_alle_herzen_gelijk(m, m.basis_geg_trafo.freq, true, true, true, true);
        }

        m.basis_geg_trafo.acdc_is_ac = current_text == QLatin1String("AC");
        if (!current_text.isEmpty()) {
            store_voltage_setting("ACDC", m.basis_geg_trafo.acdc_is_ac ? QStringLiteral("AC") : QStringLiteral("DC"));
            zet_alle_ACDC_gelijk(m, m.basis_geg_trafo.acdc_is_ac, true, true, true, true);
        }
        if (m.basis_geg_MS.Unet >= 10 && m.basis_geg_trafo.Unet >= 1 && m.basis_geg_trafo.freq >= 1 && !current_text.isEmpty())
            return;
    }
}

} // namespace velmo::engineering
