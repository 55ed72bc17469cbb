#include "store/wholefile.h"

#include <QSaveFile>

#include <exception>

namespace WholeFile {

namespace {

class SaveFileTarget final : public Target {
public:
    explicit SaveFileTarget(const QString& path) : file_(path) {}
    bool open() override { return file_.open(QIODevice::WriteOnly); }
    QIODevice& device() override { return file_; }
    bool flush() override { return file_.flush() && file_.error() == QFileDevice::NoError; }
    bool commit() override { return file_.commit(); }
    void cancel() override { file_.cancelWriting(); }
    QString errorString() const override { return file_.errorString(); }

private:
    QSaveFile file_;
};

TargetFactory& factory()
{
    static TargetFactory f;
    return f;
}

} // namespace

std::unique_ptr<Target> saveFileTarget(const QString& path)
{
    return std::make_unique<SaveFileTarget>(path);
}

Result write(Target& target, const Writer& writer)
{
    if (!target.open())
        return {false, QStringLiteral("the file cannot be created: %1").arg(target.errorString())};
    QString why;
    try {
        if (!writer(target.device()))
            why = QStringLiteral("the content could not be written");
    } catch (const std::exception& e) {
        why = QString::fromLocal8Bit(e.what());
    } catch (...) {
        why = QStringLiteral("the content could not be written");
    }
    if (why.isEmpty() && !target.flush())
        why = QStringLiteral("the file could not be written: %1").arg(target.errorString());
    if (!why.isEmpty()) {
        target.cancel();
        return {false, why};
    }
    if (!target.commit())
        return {false, QStringLiteral("the file could not be completed: %1").arg(target.errorString())};
    return {true, {}};
}

Result write(const QString& path, const Writer& writer)
{
    try {
        std::unique_ptr<Target> target = factory() ? factory()(path) : saveFileTarget(path);
        return write(*target, writer);
    } catch (...) {
        return {false, QStringLiteral("the file could not be written")};
    }
}

void setTargetFactoryForTesting(TargetFactory f)
{
    factory() = std::move(f);
}

} // namespace WholeFile
