// The standard motor powers and speeds the single-zuded window offers for the supply frequency.
#include "zuded/ui/velmou1_state_ui.h"

#include "model/combo_fillers.h"
#include "model/data_folders.h"
#include "model/data_model.h"
#include "platform/text_reader.h"
#include "services/text_file_helpers.h"
#include "zuded/ui/velmou1_controls.h"
#include "zuded/ui/velmou1_form.h"

#include <QComboBox>
#include <QDir>

namespace velmo::zuded {

void inlezen_motor_kws_u1(Tvelmou1_form &form)
{
    const model::lijst1 &b = model::data_model().basis_geg_afgaand;
    auto *powers = form.ui().CbB_kw;
    const QString shown = powers->currentText();
    powers->clear();
    const QString name = b.freq == 60 || b.freq == 120 ? QStringLiteral("motor60.dat") : QStringLiteral("motor50.dat");
    platform::TextReader file;
    // A missing list is reported and leaves the list empty; the user can still type a power, and
    // the project in work is not lost by ending the program over it.
    if (services::open_file_read(file, QDir(model::dir_data_alg).filePath(name), false, 942)) {
        file.read_line();  // the list's efficiency multiplier, which the sizing reads itself
        QStringList items;
        while (!file.at_end()) {
            const QString line = file.read_line();
            if (line != QLatin1String("-"))
                items.append(line);
        }
        powers->addItems(items);
    }
    powers->setEditText(shown);
    form.set_items(form.ui().CbB_rpm, model::toekennen_items_CbB_rpm(b));
}

} // namespace velmo::zuded
