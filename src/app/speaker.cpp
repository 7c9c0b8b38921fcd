#include "app/speaker.h"

#include <QAudioSink>
#include <QMediaDevices>

#include "app/quietly.h"

namespace qorva {
namespace {

constexpr int kBufferMicros = 80'000;

}  // namespace

Speaker::Speaker(Audio& audio, Clock& clock) : audio_(audio), scope_(clock, TimeBase::Real) {
    firstClip_ = audio_.started.connect([this](const std::string&, Playback) {
        firstClip_.reset();
        open();
    });
}

Speaker::~Speaker() = default;

void Speaker::open() {
    const QAudioDevice output = quietly(QMediaDevices::defaultAudioOutput);
    if (output.isNull()) return;
    QAudioFormat format;
    format.setSampleRate(Audio::kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    sink_ = std::make_unique<QAudioSink>(output, format);
    sink_->setBufferSize(format.bytesForDuration(kBufferMicros));
    stream_ = sink_->start();
    if (!stream_) return;
    audio_.attachOutput();
    scope_.everyFrame([this] { feed(); }, Phase::LateUpdate);
}

// Silence is fed too: an output that has run dry swallows the start of the next clip, which is all of a click.
void Speaker::feed() {
    if (sink_->state() == QAudio::StoppedState) return;
    std::vector<std::int16_t> samples(sink_->bytesFree() / sizeof(std::int16_t));
    audio_.mix(samples);
    stream_->write(reinterpret_cast<const char*>(samples.data()), static_cast<qint64>(std::span(samples).size_bytes()));
}

}  // namespace qorva
