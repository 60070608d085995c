#pragma once
// The database wrapper over SQLite 3: a database (CKDB), one of its tables
// (CKDBTable), a field description (CKDBField), a field value of raw bytes
// (CKDBBlob), a record set (CKDBRecordSet) and the connection classes
// (CDBControl, CDBConn, CDBRs).  A file that does not open leaves the
// database closed and every query empty; nothing throws out of the wrapper.

#include <mfc/Afx.h>

#include <cstdint>

struct sqlite3;

class CKDB
{
public:
	CKDB() = default;
	~CKDB();
	CKDB(const CKDB&) = delete;
	CKDB& operator=(const CKDB&) = delete;

	// Opens (creating when missing) the database file; FALSE leaves it closed.
	BOOL Open(const CString& sPath);
	void Close();
	bool IsOpen() const { return m_bOpen; }
	CString GetPath() const { return m_sPath; }
	sqlite3* GetHandle() const { return m_pDB; }
	// Runs statements without results; FALSE when closed or on an error.
	BOOL Execute(const CString& sSql);
	int64_t GetLastInsertedRecordIndex() const;
	// Asks a running statement to stop; nothing without a handle.
	void Interrupt();
	// Field i (from 0) of the table ("" outside), and the index of a field (-1 when none).
	CString GetFieldName(const CString& sTable, int i) const;
	int GetFieldIndex(const CString& sTable, const CString& sField) const;
	int GetFieldCount(const CString& sTable) const;
	// Rows of the table under the filter clause (without "WHERE"); 0 when closed.
	long CountRows(const CString& sTable, const CString& sFilter) const;

private:
	sqlite3* m_pDB = nullptr;
	bool m_bOpen = false;
	CString m_sPath;
};

class CKDBTable
{
public:
	CKDBTable() = default;
	explicit CKDBTable(const CString& sTable) : m_sTableName(sTable) {}

	CKDB& GetDB() { return m_db; }
	BOOL Open(const CString& sPath, const CString& sTable);
	CString GetTableName() const { return m_sTableName; }
	// Counts the rows under the filter clause into the item count.
	void CheckDataItems();
	long GetItemCount()
	{
		CheckDataItems();
		return m_nItemCount;
	}
	bool IsDBLoaded() const { return m_db.IsOpen(); }
	CString GetDBPath() const { return m_db.GetPath(); }
	CString GetFieldName(int i) const { return m_db.GetFieldName(m_sTableName, i); }
	int GetFieldIndex(const CString& sName) const { return m_db.GetFieldIndex(m_sTableName, sName); }
	int GetFieldCount() const { return m_nFieldCount; }
	unsigned int GetCurRecordPos() const { return m_nCurRecordPos; }
	int64_t GetQueryRecordCount() const { return m_nQueryRecordCount; }
	CString SetSortQuery(const CString& sClause)
	{
		const CString sOld = m_sSortQuery;
		m_sSortQuery = sClause;
		return sOld;
	}
	CString SetFilterQuery(const CString& sClause)
	{
		const CString sOld = m_sFilterQuery;
		m_sFilterQuery = sClause;
		return sOld;
	}
	CString GetSortQuery() const { return m_sSortQuery; }
	CString GetFilterQuery() const { return m_sFilterQuery; }

private:
	CKDB m_db;
	CString m_sTableName;
	long m_nItemCount = 0;
	CString m_sFilterQuery;
	CString m_sSortQuery;
	int m_nFieldCount = 0;
	int64_t m_nQueryRecordCount = 0;
	unsigned int m_nCurRecordPos = 0;
};

class CKDBField
{
public:
	CKDBField() = default;
	CKDBField(CKDBField& src)
	    : m_sName(src.m_sName), m_nViewIndex(src.m_nViewIndex), m_nValue(src.m_nValue), m_nShort(src.m_nShort)
	{
	}
	CKDBField& operator=(const CKDBField& src)
	{
		m_sName = src.m_sName;
		m_nViewIndex = src.m_nViewIndex;
		m_nValue = src.m_nValue;
		m_nShort = src.m_nShort;
		return *this;
	}
	unsigned int GetViewIndex() const { return m_nViewIndex; }

	CString m_sName;
	unsigned int m_nViewIndex = 0;
	unsigned int m_nValue = 0;
	short m_nShort = 0;
};

class CKDBBlob
{
public:
	CKDBBlob() = default;
	~CKDBBlob() { Clean(); }
	CKDBBlob(const CKDBBlob&) = delete;
	CKDBBlob& operator=(const CKDBBlob&) = delete;
	// Keeps a copy of the bytes.
	void SetData(const void* p, unsigned int n);
	const BYTE* GetData() const { return m_nSize > 0 ? m_pData : nullptr; }
	unsigned int GetSize() const { return m_nSize; }
	// Frees the bytes.
	void Clean();

	BYTE* m_pData = nullptr;
	unsigned int m_nSize = 0;
};

class CKDBRecordSet
{
public:
	bool IsEOF() const { return m_bEOF; }
	bool m_bEOF = true;
};

class CDBControl
{
public:
	sqlite3* GetDBase() const { return m_pDB; }
	long GetRowCount() const { return m_nRows; }
	long GetColumnCount() const { return m_nCols; }
	sqlite3* m_pDB = nullptr;
	long m_nRows = 0;
	long m_nCols = 0;
};

class CDBConn
{
public:
	int IsConnected() const { return m_hConn != nullptr ? 1 : 0; }
	void* GetEnvHandle() const { return m_hEnv; }
	void* m_hEnv = nullptr;
	void* m_hConn = nullptr;
};

class CDBRs
{
public:
	int IsOpen() const { return m_hRs != nullptr ? 1 : 0; }
	void* m_hEnv = nullptr;
	void* m_hRs = nullptr;
};
