/*
 * Turns packaged WAV clips into voices and sums them into the output's 16-bit buffer. play() loads
 * a clip in full and gives it a position and a stride; mix() moves each voice along by its stride
 * and drops it at its end.
 */
#include "platform/engine/audio.h"

#include <QFile>
#include <QtEndian>
#include <cmath>

#include "platform/engine/resources.h"

namespace qorva {
namespace {

constexpr std::size_t kMaxVoices = 16;

struct Clip {
    std::vector<std::int16_t> samples;
    int rate = 0;
};

// Packaged clips are all 16-bit mono WAV.
Clip readClip(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.read(12).startsWith("RIFF")) return {};
    Clip clip;
    for (QByteArray head = file.read(8); head.size() == 8; head = file.read(8)) {
        // RIFF pads chunks to an even length: a size of 5 reads 6 bytes, so that the next header
        // is met at its start.
        const QByteArray body = file.read((qFromLittleEndian<quint32>(head.constData() + 4) + 1) & ~1U);
        if (head.startsWith("fmt ") && body.size() >= 8) clip.rate = qFromLittleEndian<qint32>(body.constData() + 4);
        if (head.startsWith("data")) {
            clip.samples.resize(body.size() / 2);
            qFromLittleEndian<qint16>(body.constData(), body.size() / 2, clip.samples.data());
        }
    }
    return clip;
}

}  // namespace

void Audio::play(const std::string& clip, Playback playback) {
    const auto file = resources::locate(clip);
    if (paused_ || !file) return;
    started.emit(clip, playback);
    // Listeners have been told by now, even without an output. A voice is not queued then, as no
    // mix() would use it up.
    if (!attached_) return;

    auto [samples, rate] = readClip(*file);
    if (rate <= 0 || playback.pitch <= 0) return;
    // The voice that was started first makes room.
    if (voices_.size() == kMaxVoices) voices_.erase(voices_.begin());
    // The stride is in clip samples per output sample: a 22050 Hz clip moves by 0.5 at pitch 1 and
    // by 1 at pitch 2.
    voices_.push_back({clip, std::move(samples), 0, playback.pitch * rate / kSampleRate, playback.volume});
}

void Audio::stop(const std::string& clip) {
    std::erase_if(voices_, [&](const Voice& voice) { return voice.clip == clip; });
}

void Audio::setPaused(bool paused) {
    paused_ = paused;
    if (paused) voices_.clear();
}

void Audio::mix(std::span<std::int16_t> samples) {
    // Interpolation also reads the sample after the position, so a clip of 100 samples ends when
    // the position reaches 99. An empty clip is finished from the start.
    const auto finished = [](const Voice& voice) { return voice.position + 1 >= double(voice.samples.size()); };
    for (auto& sample : samples) {
        double sum = 0;
        for (Voice& voice : voices_) {
            if (finished(voice)) continue;
            const auto at = static_cast<std::size_t>(voice.position);
            sum += voice.volume * std::lerp(voice.samples[at], voice.samples[at + 1], voice.position - double(at));
            voice.position += voice.stride;
        }
        // Several loud voices can add up to more than 16 bits hold, so the sum is clamped before
        // the cast.
        sample = static_cast<std::int16_t>(std::clamp(sum, -32768.0, 32767.0));
    }
    std::erase_if(voices_, finished);
}

}  // namespace qorva
