#pragma once

#include "core/popups/PopUp.h"
#include "platform/ObservableList.h"

#include <QtQml/qqmlregistration.h>

/// The languages panel of the full-size layer: the languages of the languages list,
/// one row each in the file's order. Choosing one switches the client to it and
/// brings the settings panel back; which language is chosen is the texts service's.
class GLanguages : public PopUp {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ListModelBase* list READ list CONSTANT)
public:
    using PopUp::PopUp;

    QString view() const override { return QStringLiteral("settings/GLanguages.qml"); }

    /// The languages list; none until it has loaded.
    ListModelBase* list() const;

    /// The list's selection became row index; a row that is none changes nothing.
    Q_INVOKABLE void select(int index);
    Q_INVOKABLE void onClickBack();

    /// Empties the full-size layer, once.
    void close() override;

private:
    bool closed_ = false;
};
