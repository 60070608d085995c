// The database wrapper's members: clauses, blobs, handles, row ids and the
// table queries over a scratch database; a file that does not open.
#include "QZDBControl/KDB.h"

#include "testsupport/ScratchDir.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

TEST(QZDBControl, MembersKeepTheirValuesAndHandles)
{
	CKDBTable table("t");
	EXPECT_EQ(table.SetSortQuery("a"), "");
	EXPECT_EQ(table.SetSortQuery("a"), "a");
	EXPECT_EQ(table.GetSortQuery(), "a");
	EXPECT_EQ(table.SetFilterQuery("x > 1"), "");
	EXPECT_EQ(table.SetFilterQuery(""), "x > 1");
	EXPECT_FALSE(table.IsDBLoaded());
	EXPECT_EQ(table.GetItemCount(), 0);
	EXPECT_EQ(table.GetFieldName(0), "");
	EXPECT_EQ(table.GetFieldIndex("a"), -1);

	CKDBBlob blob;
	EXPECT_EQ(blob.GetData(), nullptr);
	blob.m_pData = new BYTE[4];
	blob.m_nSize = 0;
	EXPECT_EQ(blob.GetData(), nullptr);
	blob.m_nSize = 4;
	EXPECT_NE(blob.GetData(), nullptr);
	blob.Clean();
	EXPECT_EQ(blob.m_pData, nullptr);

	CKDB db;
	db.Interrupt();
	EXPECT_FALSE(db.IsOpen());
	EXPECT_EQ(db.GetLastInsertedRecordIndex(), 0);

	CDBConn conn;
	EXPECT_EQ(conn.IsConnected(), 0);
	int anything = 0;
	conn.m_hConn = &anything;
	EXPECT_EQ(conn.IsConnected(), 1);
	CDBRs rs;
	rs.m_hRs = reinterpret_cast<void*>(0x1234);
	EXPECT_EQ(rs.IsOpen(), 1);

	CKDBField f;
	f.m_sName = "a";
	f.m_nViewIndex = 3;
	f.m_nShort = 2;
	CKDBField g(f);
	EXPECT_EQ(g.m_sName, "a");
	EXPECT_EQ(g.GetViewIndex(), 3u);
	CKDBField h;
	h = g;
	EXPECT_EQ(h.m_nShort, 2);
	EXPECT_TRUE(CKDBRecordSet().IsEOF());
}

TEST(QZDBControl, TablesOfAScratchDatabase)
{
	velmo_test::ScratchDir dir("qzdb");
	const CString sPath = (dir.Path() / "t.db").string().c_str();
	CKDBTable table;
	ASSERT_TRUE(table.Open(sPath, "items"));
	CKDB& db = table.GetDB();
	ASSERT_TRUE(db.Execute("CREATE TABLE items (id INTEGER PRIMARY KEY, name TEXT, qty INTEGER)"));
	ASSERT_TRUE(db.Execute("INSERT INTO items (name, qty) VALUES ('a', 1), ('b', 5)"));
	ASSERT_TRUE(db.Execute("INSERT INTO items (id, name, qty) VALUES (40, 'c', 9)"));
	EXPECT_EQ(db.GetLastInsertedRecordIndex(), sqlite3_last_insert_rowid(db.GetHandle()));
	EXPECT_EQ(db.GetLastInsertedRecordIndex(), 40);
	EXPECT_EQ(table.GetFieldName(1), "name");
	EXPECT_EQ(table.GetFieldIndex("qty"), 2);
	EXPECT_EQ(table.GetItemCount(), 3);
	table.SetFilterQuery("qty > 2");
	EXPECT_EQ(table.GetItemCount(), 2);
	db.Interrupt();
	EXPECT_TRUE(table.IsDBLoaded());
	EXPECT_EQ(table.GetDBPath(), sPath);
	db.Close();

	// A path that cannot be opened: closed, every query empty.
	CKDBTable bad;
	EXPECT_FALSE(bad.Open((dir.Path() / "missing" / "x.db").string().c_str(), "items"));
	EXPECT_FALSE(bad.IsDBLoaded());
	EXPECT_EQ(bad.GetItemCount(), 0);
	EXPECT_EQ(bad.GetFieldCount(), 0);
}
