#pragma once

#include "screens/duels/DuelPopUp.h"

/// A note about a duel that only informs: its Close button and its close button,
/// Enter and Escape take it away, and it sends nothing.
class DuelNote : public DuelPopUp {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY textsChanged)
public:
    using DuelPopUp::DuelPopUp;

    virtual const char* buttonKey() const = 0;
    QString buttonText() const;

    /// The Close button.
    Q_INVOKABLE void onClickButton();
    /// The round close button at the corner.
    Q_INVOKABLE void onClickClose();
    Q_INVOKABLE void key(int charCode) override;

    void close() override { leave(); }
};
