/*
 * Shows the fault history in a striped list that is filled once, while the window opens.
 * Event_Open shows the window first, then reads the newest slot's number and the whole table under
 * one lease, and decodes them into rows after that. Both reads go through the same EepromReader
 * and so draw on one allowance of resends. The Close button stays disabled until the reading has
 * ended, well or badly.
 */
#include "config/FaultTableDialog.h"

#include "config/Eeprom.h"
#include "config/FaultRecords.h"
#include "dialogs/ProgressWheel.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "state/Globals.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace {

constexpr QSize kWindowSize(699, 433);
constexpr QPoint kOffsetFromMainWindow(-50, 60);
constexpr int kColumnWidths[] = {50, 180, 120, 120}; // The last column takes the rest.
constexpr int kRowHeight = 22;
constexpr QColor kStripe(249, 249, 249);
constexpr QColor kSelection(66, 82, 255);

// Selection wins over the stripe. Rows 0, 2, 4 and so on get the stripe and black text; an
// unselected odd row keeps what the style gave it.
void Listbox1_CellBackgroundPaint(QStyleOptionViewItem& cell, int row)
{
    const bool selected = cell.state.testFlag(QStyle::State_Selected);
    if (selected || row % 2 == 0) {
        cell.backgroundBrush = selected ? kSelection : kStripe;
        cell.palette.setColor(QPalette::Text, selected ? Qt::white : Qt::black);
    }
}

class StripedRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& cell, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(cell, index).width(), kRowHeight};
    }

protected:
    void initStyleOption(QStyleOptionViewItem* cell, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(cell, index);
        // The base class has to fill in the option first, or it would overwrite these colours. The
        // selected flag is read here, so it can be cleared only afterwards.
        Listbox1_CellBackgroundPaint(*cell, index.row());
        // The style would paint its own highlight and focus ring over ours.
        cell->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    }
};

} // namespace

FaultTableDialog::FaultTableDialog(Transport& transport)
    : ConfigWindow("FaultTableDialog", "Fault Table (Newest Entry at Top)", kWindowSize, transport,
                   Qt::WindowMinimizeButtonHint),
      m_reader(transport), Listbox1(Named<QTreeWidget>("Listbox1")),
      ProgressWheel1(Named<ProgressWheel>("ProgressWheel1", this)),
      PushButton1(PushButton("PushButton1", "Close", this, &FaultTableDialog::PushButton1_Action))
{
    m_layout->Place(Listbox1, {20, 14, 659, 373});
    // The wheel lies over the middle of the list, and raise() keeps it on top.
    m_layout->Place(ProgressWheel1, {323, 143, 32, 32})->raise();
    m_layout->Place(PushButton1, {599, 395, 80, kPushButtonHeight})->setEnabled(false);
    // Without a default button Return presses nothing; Escape presses Close.
    SetKeyButtons(nullptr, PushButton1);
    Listbox1_Open();
}

void FaultTableDialog::Listbox1_Open()
{
    Listbox1->setAccessibleName("Faults");
    Listbox1->setHeaderLabels({"Index", "Fault Code", "Time Stamp", " Frequency", "Variable Data"});
    Listbox1->header()->setSectionsMovable(false);
    for (int column = 0; const int width : kColumnWidths)
        Listbox1->setColumnWidth(column++, width);
    UsePaperColours(*Listbox1); // The stripes are made for white paper.
    Listbox1->setRootIsDecorated(false);
    Listbox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Listbox1->setItemDelegate(new StripedRows(Listbox1));
}

void FaultTableDialog::Event_Open()
{
    MoveFromMainWindow(kOffsetFromMainWindow);
    // The window has to be visible before the exchange, so that the wheel can be seen while the
    // table is read.
    show();
    // If the index can't be read, the table isn't asked for. A failure partway through the table
    // adds no rows at all.
    if (RunExchange([this] { return GetLastUsedIndex() && ReadTable(); }))
        AddLines();
    if (m_transport.IsLost())
        Globals.SetStatusText(LostPortSentence(m_transport));
    // The rows hold their own texts, so the raw bytes can go. This also drops a table that was
    // read in part.
    m_faultTable.clear();
    ProgressWheel1->hide();
    PushButton1->setEnabled(true);
}

bool FaultTableDialog::GetLastUsedIndex()
{
    const auto digits = m_reader.ReadBank(kFaultIndexAddress, 1);
    // One byte covers 0 to 255, so it is a valid slot number in a ring of 256.
    if (digits)
        m_FaultTableIndex = static_cast<quint8>(LeadingHex(*digits));
    return digits.has_value();
}

bool FaultTableDialog::ReadTable()
{
    // The 2048 bytes take 32 reads of 64, from address 0x3800 up to 0x3FC0. The table's size is a
    // multiple of the chunk, so the last read doesn't overrun it.
    for (int offset = 0; offset < kFaultTableSize; offset += kLargestChunk) {
        const auto digits = m_reader.ReadSerial(kFaultTableAddress + offset, kLargestChunk);
        if (!digits)
            return false;
        // The 128 digits of a chunk become 64 bytes.
        m_faultTable += QByteArray::fromHex(*digits);
    }
    return true;
}

void FaultTableDialog::AddLines()
{
    for (const QStringList& row : DecodeFaultTable(m_faultTable, m_FaultTableIndex))
        Listbox1->addTopLevelItem(new QTreeWidgetItem(row));
}
