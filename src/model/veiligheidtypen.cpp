#include "model/veiligheidtypen.h"

#include "model/data_folders.h"
#include "model/type_list_lines.h"
#include "model/type_obsolete_list.h"
#include "model/veiligheidtype.h"
#include "platform/file_paths.h"
#include "platform/state_reset.h"
#include "services/catalogue.h"
#include "services/date_time.h"
#include "services/language.h"
#include "services/number_text.h"
#include "velmo_version.h"

#include <QDir>
#include <memory>

namespace velmo::model {

bool check_type_veiligheid_bestaat(int soort)
{
    switch (soort) {
    case 0: case 1: case 2: case 4: case 5: case 9: case 10: case 16: case 17: case 20: case 31:
    case 66: case 77: case 78: case 85: case 88: case 99:
        return true;
    default:
        return false;
    }
}

bool veiligheidtypen_inlezen_obsolete(TypeObsoleteList &into)
{
    const ObsoleteEntryFault fault{
        QStringLiteral("Programma fout 99341, in de lijst met obsolete veiligheidtype zit een fout bij het "),
        QStringLiteral("ste type."),
        QStringLiteral("Program error 99341, in the obsolete protection device type list, there is an error in the "),
        QStringLiteral("st type"),
        QStringLiteral("Programmfehler 99341, in der Liste der veralteten Schutzeinrichtungsltypen gibt es einen Fehler im "),
        QStringLiteral("en Typ."),
        false};
    return lees_obsolete_lijst(dir_data_alg, QStringLiteral("List_protectiontypes_obsolete.dat"),
                               into, fault);
}

namespace {

// The three texts of a fault, Dutch, English, German.
struct FaultTexts {
    QString nl, en, de;
};

// A fault's words from a text row of the catalogue.
FaultTexts fault_texts(QStringView key)
{
    return {services::catalogue_text(key, 0), services::catalogue_text(key, 1), services::catalogue_text(key, 2)};
}

FaultTexts number_expected(const QString &nl, const QString &en, const QString &de)
{
    return {nl + QStringLiteral(", getal verwacht maar is geen getal"), en + QStringLiteral(", Number expected but is no number"),
            de + QStringLiteral(", Zahl erwartet aber ist kein Zahl")};
}

FaultTexts marker_expected(const QString &nl_marker, const QString &de_marker)
{
    return {QStringLiteral("regel met ") + nl_marker + QStringLiteral(" verwacht"),
            QStringLiteral("line with ") + nl_marker + QStringLiteral(" expected"),
            QStringLiteral("Zeile mit ") + de_marker + QStringLiteral(" erwartet")};
}

class ProtectionListReader {
public:
    ProtectionListReader(TypeListLines &lines, QString path, QString temp_prefix, VeiligheidtypeTable &table,
                         std::int32_t &count)
        : lines_(lines), path_(std::move(path)), prefix_(std::move(temp_prefix)), table_(table), count_(count)
    {
    }

    bool read();

private:
    bool fault(const FaultTexts &texts);
    bool read_type(int t);
    // A marker line; false after reporting when it is none.
    bool marker(const FaultTexts &texts) { return is_marker_line(lines_.read()) || fault(texts); }
    // A whole-number line stored in `field`; false after reporting when it is not exactly one.
    bool whole(std::int32_t &field, const FaultTexts &texts);
    bool decimal(double &field, const FaultTexts &texts);

    TypeListLines &lines_;
    QString path_;
    QString prefix_;
    VeiligheidtypeTable &table_;
    std::int32_t &count_;
    int copies_ = 1;
};

bool ProtectionListReader::fault(const FaultTexts &texts)
{
    const int r = count_;
    const int language = services::taal;
    const veiligheidtype &row = table_[r];
    const QString description = row.omschr.contains(language) ? row.omschr[language] : QString();
    const std::array prefixes = {QStringLiteral("Bij veiligheidtype: "), QStringLiteral("At protection type: "),
                                 QStringLiteral("Bei Schutztyp: ")};
    const QString context =
        language >= 0 && language <= 2 ? prefixes[std::size_t(language)] + description + QLatin1Char('.') : QString();
    const QString n = QString::number(r - 8);
    const QString tail = QStringLiteral("\n(") + program_version_text() + QStringLiteral(", datebase date: ")
        + type_list_file_date(path_) + QLatin1Char(')');
    toon_lijst_fout(QString(), description,
        QStringLiteral("Fout in ") + path_ + QLatin1Char('\n') + context,
        QStringLiteral("Veiligheidstypen definitie deel van het ") + n + QStringLiteral("'ste type: ") + description
            + QStringLiteral("    (kopie in klembord)\n") + texts.nl + QLatin1Char('.') + tail,
        QStringLiteral("Error in ") + path_ + QLatin1Char('\n') + context,
        QStringLiteral("Protection types definition part on the ") + n + QStringLiteral("'th type: ") + description
            + QStringLiteral("    (copied in clipboard)\n") + texts.en + QLatin1Char('.') + tail,
        QStringLiteral("Fehler in ") + path_ + QLatin1Char('\n') + context,
        QStringLiteral("Schutztypen Definition Teil vom ") + n + QStringLiteral("'ten Typ: ") + description
            + QStringLiteral("    (kopiert in Zwischenablage)\n") + texts.de + QLatin1Char('.') + tail);
    return false;
}

bool ProtectionListReader::whole(std::int32_t &field, const FaultTexts &texts)
{
    const QString line = lines_.read();
    field = whole_number(line);
    return is_exactly_whole_number(line) || fault(texts);
}

bool ProtectionListReader::decimal(double &field, const FaultTexts &texts)
{
    bool exact = false;
    field = decimal_number(lines_.read(), &exact);
    return exact || fault(texts);
}

bool ProtectionListReader::read()
{
    VeiligheidtypeTable &table = table_;
    for (int r = 1; r <= 8; ++r)
        table[r].serienr = r;
    count_ = 8;
    bool ended = false;
    do {
        if (is_end_line(lines_.read())) {
            ended = true;
            break;
        }
        const int t = ++count_;
        if (!read_type(t))
            return false;
        table[t].favoriet = 0;
        ended = is_end_line(lines_.last());
    } while (!ended && lines_.lines_remain() && count_ < max_veiligheidtypen);
    // A list that runs out without its closing line was cut short.
    if (!ended && !lines_.lines_remain() && count_ < max_veiligheidtypen)
        return fault(fault_texts(QStringLiteral("model.velmotypen_lijst.2")));
    return true;
}

bool ProtectionListReader::read_type(int t)
{
    VeiligheidtypeTable &table = table_;
    veiligheidtype &row = table[t];
    lines_.skip(1);
    for (int language = 0; language <= 5; ++language)
        row.omschr[language] = lines_.read().left(40);
    for (int language = 0; language <= 5; ++language)
        row.omschr_lang[language] = lines_.read();
    if (!marker(marker_expected(QStringLiteral(";u===="), QStringLiteral(";u===="))))
        return false;
    row.serienr = whole_number(lines_.read());
    for (int r = 1; r < t; ++r) {
        if (table[r].serienr == row.serienr) {
            const QString s = QString::number(row.serienr);
            return fault({QStringLiteral("Dubbel serie nummer (nr. ") + s + QLatin1Char(')'),
                          QStringLiteral("Double serial number (nr. ") + s + QLatin1Char(')'),
                          QStringLiteral("Doppelte Seriennr (nr. ") + s + QLatin1Char(')')});
        }
    }
    QString line = lines_.read();
    row.soort = whole_number(line);
    if (!is_exactly_whole_number(line) || !check_type_veiligheid_bestaat(row.soort))
        return fault({QStringLiteral("Verkeerde veiligheidtype (") + line + QLatin1Char(')'),
                      QStringLiteral("Wrong protection type (") + line + QLatin1Char(')'),
                      QStringLiteral("Falscher Typ (") + line + QLatin1Char(')')});
    const FaultTexts high_voltage{fault_texts(QStringLiteral("model.veiligheidtypen.1"))};
    if (!whole(row.HSpanning, high_voltage))
        return false;
    services::check_integer(false, row.HSpanning, 0, 50);
    const FaultTexts trip_class = number_expected(QStringLiteral("trip class"), QStringLiteral("trip class"),
                                                  QStringLiteral("trip class"));
    const FaultTexts time_shift = number_expected(QStringLiteral("tijdshift"), QStringLiteral("time shift"),
                                                  QStringLiteral("Zeit Verschiebung"));
    const FaultTexts plain{fault_texts(QStringLiteral("model.veiligheidtypen.2"))};
    if (!whole(row.automaat_is_DC_geschikt, number_expected(QStringLiteral("DC"), QStringLiteral("DC"), QStringLiteral("DC")))
        || !whole(row.automaat_is_n50Hz_geschikt,
                  number_expected(QStringLiteral("50 Hz"), QStringLiteral("50 Hz"), QStringLiteral("50 Hz")))
        || !marker(marker_expected(QStringLiteral(";tr==="), QStringLiteral(";tr===")))
        || !whole(row.Tripclass, trip_class) || !whole(row.inversetimetype, trip_class)
        || !marker(marker_expected(QStringLiteral(";delay===="), QStringLiteral(";delay====")))
        || !whole(row.max_kortsluittijd_zichtbaar,
                  fault_texts(QStringLiteral("model.veiligheidtypen.3")))
        || !decimal(row.Tr_timeshift, time_shift)
        || !whole(row.magnvertraagd, number_expected(QStringLiteral("magn vertraagd"), QStringLiteral("magn delayed"),
                                                     QStringLiteral("magn verzögert")))
        || !marker(marker_expected(QStringLiteral(";a===="), QStringLiteral(";a===="))))
        return false;
    if (!whole(row.vaste_waarde, number_expected(QStringLiteral("Im range"), QStringLiteral("Im range"), QStringLiteral("Im range"))))
        return false;
    services::check_integer(false, row.vaste_waarde, 0, 50000);
    if (!whole(row.limiterend, number_expected(QStringLiteral("Limiterend"), QStringLiteral("Limiting"), QStringLiteral("Limitierend")))
        || !decimal(row.inverse_k_waarde, time_shift)
        || !whole(row.arceren, number_expected(QStringLiteral("Arceren"), QStringLiteral("Hatched"), QStringLiteral("Arcieren")))
        || !marker(marker_expected(QStringLiteral(";adj===="), QStringLiteral(";adj====")))
        || !whole(row.thermisch, number_expected(QStringLiteral("Thermisch"), QStringLiteral("Thermic"), QStringLiteral("Thermisch"))))
        return false;
    if (row.soort == 5 && row.thermisch >= 1)
        return fault(fault_texts(QStringLiteral("model.veiligheidtypen.4")));
    if (!decimal(row.magnetisch, fault_texts(QStringLiteral("model.veiligheidtypen.5"))))
        return false;
    if (row.magnetisch == 99)
        row.magnetisch = 98;
    if (!whole(row.instantaneous, fault_texts(QStringLiteral("model.veiligheidtypen.6"))))
        return false;
    if (row.soort == 5 && row.magnetisch == 98)
        return fault(fault_texts(QStringLiteral("model.veiligheidtypen.7")));
    if (!whole(row.aardlek, plain)
        || !marker(fault_texts(QStringLiteral("model.veiligheidtypen.8")))
        || !whole(row.InN50prcnt, fault_texts(QStringLiteral("model.veiligheidtypen.9")))
        || !whole(row.automaten_extendedrange, plain)
        || !marker(fault_texts(QStringLiteral("model.veiligheidtypen.10")))
        || !whole(row.thermisch_tolerantie, fault_texts(QStringLiteral("model.veiligheidtypen.11")))
        || !whole(row.magnetisch_tolerantie, fault_texts(QStringLiteral("model.veiligheidtypen.12")))
        || !whole(row.instantaneous_tolerantie,
                  fault_texts(QStringLiteral("model.veiligheidtypen.13")))
        || !marker(fault_texts(QStringLiteral("model.veiligheidtypen.14")))
        || !whole(row.calibratietemp_veiligheid,
                  fault_texts(QStringLiteral("model.veiligheidtypen.15")))
        || !whole(row.calibratietemp_veiligheid_isgecompenseerd,
                  fault_texts(QStringLiteral("model.veiligheidtypen.16"))))
        return false;
    row.laatstewijziging = lines_.read();
    if (!marker(marker_expected(QStringLiteral(";file===="), QStringLiteral(";file===="))))
        return false;
    row.picture_name1 = lines_.read();
    row.picture_name2 = lines_.read();
    line = lines_.read();
    if (is_end_line(line))
        return true;
    ++copies_;
    row.filename_l = line;
    row.filename_l_tempdir = prefix_ + QString::number(copies_) + QStringLiteral("1.tmp");
    row.filename_r = lines_.read();
    row.filename_r_tempdir = prefix_ + QString::number(copies_) + QStringLiteral("2.tmp");
    return true;
}

} // namespace

bool veiligheidtypen_inlezen(VeiligheidtypeTable &table, std::int32_t &aantal, const QString &temp_folder)
{
    TypeListLines lines;
    QString path;
    if (!open_type_list(dir_data_alg, QStringLiteral("List_protectiontypes.dat"), lines, path))
        return false;
    const QString folder = temp_folder.isEmpty() ? QDir::tempPath() : temp_folder;
    const QString prefix = platform::join_path(folder, QStringLiteral("k") + services::huidige_datum(2, false, false));
    ProtectionListReader reader(lines, path, prefix, table, aantal);
    return reader.read();
}

namespace {
// As at program start.
const platform::StateReset veiligheidtypen_reset([] {
    veiligheidtypen_aantal = 0;
});
} // namespace

} // namespace velmo::model
