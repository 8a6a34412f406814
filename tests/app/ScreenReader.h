#pragma once

// What a screen reader is told of the window: Qt's accessibility events, each recorded as a
// screen reader's bridge would read it at that moment.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QStringList>
#include <vector>

// One accessibility event as a screen reader would read it at that moment.
struct Heard {
    QAccessible::Event type;
    QObject* object;
    QAccessible::Role role;
    QString name;
    QString description;
    int row = -1;
    int column = -1;
};

// Listens to the window's accessibility events while it lives. Offscreen no screen reader
// switches Qt's accessibility on; this does.
class ScreenReader {
public:
    ScreenReader() {
        listening() = this;
        QAccessible::installUpdateHandler(&ScreenReader::hear);
        platformAccessibility()->setActive(true);
    }
    ~ScreenReader() {
        platformAccessibility()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        listening() = nullptr;
    }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // The messages the announcer was heard to speak, in order, those starting with `start`.
    QStringList announcements(const QString& start = {}) const {
        QStringList spoken;
        for (const Heard& event : heard) {
            if (event.role == QAccessible::Notification && event.type == QAccessible::ObjectShow &&
                event.name.startsWith(start)) {
                spoken << event.name;
            }
        }
        return spoken;
    }

    // The last text a cell was heard to change to, or null when no change of it was heard.
    QString heardCellText(int column, int row, QAccessible::Event type) const {
        QString text;
        for (const Heard& event : heard) {
            if (event.type == type && event.row == row && event.column == column) {
                text = type == QAccessible::NameChanged ? event.name : event.description;
                if (text.isNull()) {
                    text = QStringLiteral("");
                }
            }
        }
        return text;
    }

    // The events of a type heard so far, in order.
    std::vector<Heard> events(QAccessible::Event type) const {
        std::vector<Heard> found;
        for (const Heard& event : heard) {
            if (event.type == type) {
                found.push_back(event);
            }
        }
        return found;
    }

    std::vector<Heard> heard;

private:
    static ScreenReader*& listening() {
        static ScreenReader* reader = nullptr;
        return reader;
    }
    static QPlatformAccessibility* platformAccessibility() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    static void hear(QAccessibleEvent* event) {
        ScreenReader* reader = listening();
        QAccessibleInterface* accessible = event->accessibleInterface();
        if (reader == nullptr || accessible == nullptr) {
            return;
        }
        Heard heard{event->type(), event->object(), accessible->role(),
                    accessible->text(QAccessible::Name),
                    accessible->text(QAccessible::Description)};
        if (QAccessibleTableCellInterface* cell = accessible->tableCellInterface()) {
            heard.row = cell->rowIndex();
            heard.column = cell->columnIndex();
        }
        reader->heard.push_back(heard);
    }
};
