/*
 * Turns both change signals of SSounds into switchesChanged, chooses the button for a pair of
 * flags, and answers a click with a sound request and one write to SSounds. The clicks leave
 * effectsOff_ and musicOff_ alone; these change only through their setters, which signal real
 * changes only.
 */
#include "skins/widgets/SoundToggle.h"

#include "core/sounds/SSounds.h"

SoundToggle::SoundToggle(QObject* parent)
    : QObject(parent)
{
    SSounds& sounds = SSounds::getInstance();
    connect(&sounds, &SSounds::disabledChanged, this, &SoundToggle::switchesChanged);
    connect(&sounds, &SSounds::disabledMusicChanged, this, &SoundToggle::switchesChanged);
}

bool SoundToggle::soundsDisabled() { return SSounds::getInstance().disabled(); }

bool SoundToggle::musicDisabled() { return SSounds::getInstance().disabledMusic(); }

SoundToggle::Button SoundToggle::buttonFor(bool effectsOff, bool musicOff)
{
    // Effects decide first: (true, false) and (true, true) both give Muted, so musicOff counts
    // only while effects are on.
    if (effectsOff)
        return Button::Muted;
    return musicOff ? Button::Sound : Button::Music;
}

void SoundToggle::setEffectsOff(bool value)
{
    if (effectsOff_ == value)
        return;
    effectsOff_ = value;
    emit showingChanged();
}

void SoundToggle::setMusicOff(bool value)
{
    if (musicOff_ == value)
        return;
    musicOff_ = value;
    emit showingChanged();
}

void SoundToggle::playClick() { SSounds::getInstance().play(QStringLiteral("click")); }

void SoundToggle::clickMusic()
{
    playClick();
    SSounds::getInstance().setDisabledMusic(true);
}

void SoundToggle::clickSound()
{
    playClick();
    SSounds::getInstance().setDisabled(true);
}

void SoundToggle::clickMuted()
{
    playClick();
    SSounds::getInstance().setDisabled(false);
}
