/*
 * Checks that ObservableList announces its changes as a Qt item model must, and that its rows are
 * shared records owned by C++. Rows are small QObjects held by shared_ptr, and signal spies count
 * what the list reports. The last test covers assign(), which should signal only when a value
 * really changes.
 */
#include "platform/ObservableList.h"
#include "platform/Observable.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

/// A record as lists hold them: a QObject shared between lists.
class Row : public QObject {
public:
    explicit Row(int id)
        : id(id)
    { }
    int id;
};

using Rows = ObservableList<Row>;

std::vector<int> ids(const Rows& list)
{
    std::vector<int> out;
    for (const auto& r : list)
        out.push_back(r->id);
    return out;
}

TEST(ObservableListTest, EveryChangeIsAnnouncedConsistently)
{
    Rows list;
    // The tester follows the model's signals and compares them with its contents. In Fatal mode an
    // inconsistency aborts the run instead of failing one expectation.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy count(&list, &ListModelBase::countChanged);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);

    list.append(std::make_shared<Row>(1));
    list.insert(0, std::make_shared<Row>(0));
    list.insert(99, std::make_shared<Row>(2)); // past the end appends
    EXPECT_EQ(ids(list), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(inserted.count(), 3);
    // rowsInserted carries parent, first and last, so this is the first row of the third
    // insertion: position 99 became 2.
    EXPECT_EQ(inserted.at(2).at(1).toInt(), 2);

    list.removeAt(1);
    list.removeAt(7); // out of range: nothing happens
    EXPECT_EQ(ids(list), (std::vector<int>{0, 2}));

    list.replaceAll({std::make_shared<Row>(5), std::make_shared<Row>(6)});
    EXPECT_EQ(reset.count(), 1);
    // Three insertions and one removal make four; the refill goes from two rows to two.
    EXPECT_EQ(count.count(), 4) << "a refill of the same length leaves the count alone";
    EXPECT_EQ(list.data(list.index(1), ListModelBase::ItemRole).value<QObject*>(), list.at(1).get());
    EXPECT_EQ(list.get(5), nullptr);
}

TEST(ObservableListTest, SharedRecordOutlivesTheListsThatDropIt)
{
    auto lobby = std::make_unique<Rows>();
    Rows friends;
    auto shared = std::make_shared<Row>(7);
    std::weak_ptr<Row> watch = shared;
    lobby->append(shared);
    friends.append(shared);
    shared.reset();

    // A view reading the row as it leaves still finds it alive.
    QObject::connect(&friends, &QAbstractItemModel::rowsAboutToBeRemoved,
        [&](const QModelIndex&, int first, int) { EXPECT_EQ(static_cast<Row*>(friends.get(first))->id, 7); });
    lobby.reset();
    ASSERT_FALSE(watch.expired());
    // The pointer from lock() is a temporary that dies with this statement, so the list's own
    // reference was the last one left.
    EXPECT_TRUE(friends.remove(watch.lock()));
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(friends.remove(nullptr));
}

TEST(ObservableListTest, RowsHandedToViewsStayOwnedByCpp)
{
    Rows list;
    list.append(std::make_shared<Row>(1));
    QObject* row = list.get(0);
    // QML may otherwise take over a parentless QObject returned to it and garbage-collect it while
    // the shared_ptr still owns it.
    EXPECT_EQ(QQmlEngine::objectOwnership(row), QQmlEngine::CppOwnership);
}

class Field : public QObject {
    Q_OBJECT
public:
    int value = 0;
    void set(int v) { assign(value, v, this, &Field::changed); }
signals:
    void changed();
};

TEST(ObservableTest, AssignAnnouncesOnlyRealChanges)
{
    Field field;
    QSignalSpy changed(&field, &Field::changed);
    field.set(0);
    field.set(3);
    field.set(3);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(field.value, 3);
}

} // namespace

#include "ObservableListTest.moc"
