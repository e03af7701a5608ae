#pragma once

#include "core/popups/PopUp.h"

#include <QtQml/qqmlregistration.h>

/// The settings panel of the full-size layer: sound effects and music on and off, and
/// the way to the languages. It keeps nothing of its own: the switches are the sound
/// service's, which stores them. Each opening makes a new panel.
class GSettings : public PopUp {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using PopUp::PopUp;

    QString view() const override { return QStringLiteral("settings/GSettings.qml"); }

    // Taps. The toggles make no sound of their own.
    Q_INVOKABLE void soundOn();
    Q_INVOKABLE void soundOff();
    Q_INVOKABLE void musicOn();
    Q_INVOKABLE void musicOff();
    Q_INVOKABLE void onClickLanguages();
    Q_INVOKABLE void onClickClose();

    /// Empties the full-size layer, once.
    void close() override;

private:
    bool closed_ = false;
};
