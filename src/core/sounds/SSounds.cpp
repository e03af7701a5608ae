/*
 * Plays clips and music through the platform's audio and applies the player's switches and the
 * one-shot mute before anything sounds. Clips leave a SoundChannel behind that computes its end
 * from the clock, which lets the chips sounds judge whether the last one is nearly over. Music
 * goes through one SoundPlayer per address; the map owns the players and active_ points at the one
 * that the music switch acts on. A player may be told to play before its data has arrived and then
 * starts when the reply comes.
 */
#include "core/sounds/SSounds.h"

#include "core/global/SGlobal.h"

#include <QUrl>

namespace {
// Both keys name values already kept on players' machines; changing the spelling, even its
// capitals, would lose their settings.
const QString soundKey = QStringLiteral("disabledsound");
const QString musicKey = QStringLiteral("disabledMusic");
} // namespace

SoundChannel::SoundChannel(Hub& hub, QString clip, Clock::Ms duration)
    : hub_(hub)
    , clip_(std::move(clip))
    , endsAt_(hub.clock().now() + duration)
{ }

void SoundChannel::stop()
{
    // The audio is stopped by clip name and not by channel. A channel whose time has run out
    // therefore stays quiet, since the same clip may have been started again.
    if (stopped_ || remaining() <= 0ms)
        return;
    stopped_ = true;
    hub_.platform().audio().stopClip(clip_);
}

Clock::Ms SoundChannel::remaining() const
{
    if (stopped_)
        return 0ms;
    // Clamped, because the clock moves past the end and the difference turns negative.
    return std::max(Clock::Ms(0), endsAt_ - hub_.clock().now());
}

// Music ---------------------------------------------------------------------------------

SoundPlayer::SoundPlayer(Hub& hub, QString address, bool autoPlay)
    : hub_(hub)
    , address_(std::move(address))
{
    const QUrl url(address_);
    const QString scheme = url.scheme().toLower();
    // Without a web address nothing is fetched, so loaded_ stays false and start is never reached,
    // whatever play is told.
    if (address_.isEmpty() || !(scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        return;
    hub_.platform().http().get(url, this, [this](const HttpReply& reply) {
        if (!reply.ok())
            return;
        data_ = reply.body;
        loaded_ = true;
        // playing_ holds the wish made while the data was on its way: a play before this point
        // starts now, and a stop in between has cleared it.
        if (playing_)
            start();
    });
    if (autoPlay)
        play();
}

void SoundPlayer::play(int loops, SoundTransform transform)
{
    keep(loops, transform);
    resume();
}

void SoundPlayer::keep(int loops, SoundTransform transform)
{
    loops_ = loops;
    transform_ = transform;
}

void SoundPlayer::resume()
{
    // Set before the test of loaded_, because the reply handler reads it to decide whether to
    // start.
    playing_ = true;
    if (loaded_)
        start();
}

void SoundPlayer::start() { hub_.platform().audio().playMusic(data_, loops_, transform_.volume); }

void SoundPlayer::stop()
{
    if (!playing_)
        return;
    playing_ = false;
    // Before the data is there this player has started nothing, so there is no music of its own to
    // stop.
    if (loaded_)
        hub_.platform().audio().stopMusic();
}

// Effects -------------------------------------------------------------------------------

SSounds::SSounds(Hub& hub)
    : hub_(hub)
{
    Store& store = SGlobal::getInstance().soLocal();
    disabled_ = store.value(soundKey).toBool();
    disabledMusic_ = store.value(musicKey).toBool();
}

SSounds::~SSounds()
{
    hub_.clock().cancel(muteClear_);
    if (active_)
        active_->stop();
}

bool SSounds::swallowed()
{
    if (!disableOnce_)
        return false;
    // The window runs from the first effect swallowed: later ones do not stretch it.
    if (!hub_.clock().pending(muteClear_))
        muteClear_ = hub_.clock().after(muteWindow, this, [this] { disableOnce_ = false; });
    return true;
}

std::shared_ptr<SoundChannel> SSounds::play(const QString& clip, SoundTransform transform)
{
    // An armed mute starts its window even while effects are off, as the chips sounds do.
    if (swallowed() || disabled_)
        return nullptr;
    return playDirectly(clip, transform);
}

std::shared_ptr<SoundChannel> SSounds::playDirectly(const QString& clip, SoundTransform transform)
{
    Audio& audio = hub_.platform().audio();
    audio.playClip(clip, transform.volume, transform.pan);
    return std::make_shared<SoundChannel>(hub_, clip, audio.clipDuration(clip));
}

void SSounds::playChips(const QString& clip, std::shared_ptr<SoundChannel>& channel)
{
    if (swallowed() || disabled_)
        return;
    // A chips sound with 250 ms left makes this call do nothing; with 100 ms or less left the next
    // one starts and overlaps its tail. Gains and losses hold separate channels, so one never
    // holds back the other.
    if (channel && channel->remaining() > chipsOverlap)
        return;
    Audio& audio = hub_.platform().audio();
    audio.playClip(clip, 1, 0);
    channel = std::make_shared<SoundChannel>(hub_, clip, audio.clipDuration(clip));
}

void SSounds::playPlusMoney() { playChips(QStringLiteral("plusmoney"), plusMoney_); }

void SSounds::playMinusMoney() { playChips(QStringLiteral("minusmoney"), minusMoney_); }

void SSounds::setDisabled(bool value)
{
    if (value == disabled_)
        return;
    disabled_ = value;
    SGlobal::getInstance().soLocal().setValue(soundKey, value);
    emit disabledChanged();
}

void SSounds::setDisabledMusic(bool value)
{
    if (value == disabledMusic_)
        return;
    disabledMusic_ = value;
    SGlobal::getInstance().soLocal().setValue(musicKey, value);
    // Players other than the active one are left alone. Switching music on again restarts the
    // active one from its beginning, since resume does not continue from a position.
    if (active_) {
        if (value)
            active_->stop();
        else
            active_->resume();
    }
    emit disabledMusicChanged();
}

void SSounds::setDisableOnce(bool value)
{
    // A window still running from an earlier mute would otherwise end in the middle of the new one
    // and clear it.
    hub_.clock().cancel(muteClear_);
    disableOnce_ = value;
}

void SSounds::playURL(const QString& address, int loops, SoundTransform transform)
{
    auto it = players_.find(address);
    if (it != players_.end()) {
        // The player becomes active even while music is off, so that switching music on later
        // starts this address. Reusing it also saves a second fetch.
        active_ = it->second.get();
        if (!disabledMusic_)
            active_->resume();
        return;
    }
    // Made without autoplay, because the music switch is consulted below before anything may
    // sound.
    auto player = std::make_unique<SoundPlayer>(hub_, address, false);
    active_ = player.get();
    // The map takes over ownership, but the player itself does not move, so active_ stays valid.
    // Entries are kept until the service ends.
    players_.emplace(address, std::move(player));
    if (disabledMusic_)
        active_->keep(loops, transform); // for when music is switched on
    else
        active_->play(loops, transform);
}

void SSounds::stopURL(const QString& address)
{
    // An empty or unknown address finds no player, and the stop then goes to the active one.
    auto it = address.isEmpty() ? players_.end() : players_.find(address);
    if (it != players_.end())
        it->second->stop();
    else if (active_)
        active_->stop();
    active_ = nullptr;
}
