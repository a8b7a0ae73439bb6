#pragma once

#include "base/http/arrival.h"

#include <QFile>
#include <QIODevice>

#include <memory>
#include <stop_token>

namespace sv {

/// A download under way, read from its start while it grows: a sequential device that ends where the whole
/// file ends.
///
/// On the thread that made it a read never waits; it takes what has been written, possibly nothing, and
/// `readyRead` tells of more. A reader on another thread waits for bytes instead. A download that fails
/// ends the device early; whoever owns the download tells of the failure.
class ArrivingFile : public QIODevice {
    Q_OBJECT

public:
    explicit ArrivingFile(std::shared_ptr<Arrival> arrival, QObject* parent = nullptr);
    ~ArrivingFile() override;

    bool isSequential() const override { return true; }
    /// Exactly what a read takes without waiting: a reader may size its buffer by it.
    qint64 bytesAvailable() const override;
    bool atEnd() const override;
    void close() override;

protected:
    qint64 readData(char* data, qint64 most) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    bool reopen();

    std::shared_ptr<Arrival> arrival_;
    QFile file_;
    qint64 read_ = 0;
    std::stop_source closing_;
};

} // namespace sv
