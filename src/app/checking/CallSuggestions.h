#pragma once

#include <QListWidget>
#include <QObject>
#include <QPointer>

class EarlierLogsLoader;
class LogCheckUpdater;
class LogSheetView;
class QLineEdit;

// A list of calls shown below the field being typed into. It never takes the focus nor a key:
// the operator reads it and goes on typing.
class PartialCallList : public QListWidget {
    Q_OBJECT
public:
    explicit PartialCallList(QWidget* window);

    // Shows the calls below `area` of `anchor` (in its coordinates), or hides the list when
    // there are none.
    void showBelow(QWidget* anchor, const QRect& area, const QStringList& calls);

signals:
    // The list appeared, or narrowed down to a few calls: worth telling a screen reader, where
    // each of its changes while a call is typed would drown the typing.
    void callsOffered(const QStringList& calls);
};

// Offers the known and earlier calls that the typed call starts or is one edit from, in the
// logging window's callsign field and in the sheet's callsign cell, and shows the region a call
// last sent as the grey placeholder of the exchange field. In the callsign field Down and Up pick a
// call of the list into the field, and a click on one does the same; Enter, Space and Tab keep
// their meaning.
class CallSuggestions : public QObject {
    Q_OBJECT
public:
    CallSuggestions(EarlierLogsLoader& loader, const LogCheckUpdater& checker, QLineEdit* callEdit,
                    QLineEdit* exchangeEdit, LogSheetView* sheet, QWidget* window);

    // The list of calls, for tests and the accessibility tree.
    PartialCallList* list() const { return list_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void callEdited();
    // Puts the list's call at `row` into the callsign field, the list left as it is.
    void pick(int row);
    void sheetCellChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    std::string sheetKey() const;

    EarlierLogsLoader& loader_;
    const LogCheckUpdater& checker_;
    QLineEdit* callEdit_;
    QLineEdit* exchangeEdit_;
    LogSheetView* sheet_;
    PartialCallList* list_;
    bool picking_ = false;
};
