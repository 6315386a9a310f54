#pragma once
// The colour convention window: one sample panel per topic of the input panels, in the colour
// the panels of the single-zuded window have at its current display level, and the colours of
// a calculated result.
#include "platform/ui/form.h"

#include <memory>

class QWidget;

namespace Ui {
class VelmoColorconvention_form;
}

namespace velmo::zuded {

class TVelmoColorconvention_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TVelmoColorconvention_form(QWidget *parent = nullptr);
    ~TVelmoColorconvention_form() override;

    // Colours the samples as the single-zuded window's panels are coloured now.
    void kleur_voorbeelden();

private:
    std::unique_ptr<Ui::VelmoColorconvention_form> ui_;
};

// The window, made on first use; it lives for the whole run.
TVelmoColorconvention_form &VelmoColorconvention_form();
void release_VelmoColorconvention_form();

// Colours the samples and shows the window modally; returns its modal result.
int do_VelmoColorconvention();

} // namespace velmo::zuded
