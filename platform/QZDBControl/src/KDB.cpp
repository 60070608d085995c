#include "QZDBControl/KDB.h"

#include <sqlite3.h>

#include <cstring>

namespace QZDBLocal
{
// Quotes an identifier for a statement.
CString Ident(const CString& s)
{
	CString q = s;
	q.Replace("\"", "\"\"");
	return "\"" + q + "\"";
}
} // namespace QZDBLocal

CKDB::~CKDB() { Close(); }

BOOL CKDB::Open(const CString& sPath)
{
	Close();
	sqlite3* p = nullptr;
	if (sqlite3_open_v2((LPCTSTR)sPath, &p, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
	{
		if (p)
			sqlite3_close(p);
		return FALSE;
	}
	m_pDB = p;
	m_bOpen = true;
	m_sPath = sPath;
	return TRUE;
}

void CKDB::Close()
{
	if (m_pDB)
		sqlite3_close(m_pDB);
	m_pDB = nullptr;
	m_bOpen = false;
}

BOOL CKDB::Execute(const CString& sSql)
{
	if (m_pDB == nullptr)
		return FALSE;
	return sqlite3_exec(m_pDB, (LPCTSTR)sSql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

int64_t CKDB::GetLastInsertedRecordIndex() const { return m_pDB ? sqlite3_last_insert_rowid(m_pDB) : 0; }

void CKDB::Interrupt()
{
	if (m_pDB != nullptr)
		sqlite3_interrupt(m_pDB);
}

CString CKDB::GetFieldName(const CString& sTable, int i) const
{
	CString sName;
	if (m_pDB == nullptr || i < 0)
		return sName;
	sqlite3_stmt* st = nullptr;
	const CString sSql = "PRAGMA table_info(" + QZDBLocal::Ident(sTable) + ")";
	if (sqlite3_prepare_v2(m_pDB, (LPCTSTR)sSql, -1, &st, nullptr) != SQLITE_OK)
		return sName;
	for (int k = 0; sqlite3_step(st) == SQLITE_ROW; ++k)
		if (k == i)
		{
			sName = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
			break;
		}
	sqlite3_finalize(st);
	return sName;
}

int CKDB::GetFieldIndex(const CString& sTable, const CString& sField) const
{
	for (int i = 0, n = GetFieldCount(sTable); i < n; ++i)
		if (GetFieldName(sTable, i).CompareNoCase(sField) == 0)
			return i;
	return -1;
}

int CKDB::GetFieldCount(const CString& sTable) const
{
	if (m_pDB == nullptr)
		return 0;
	sqlite3_stmt* st = nullptr;
	const CString sSql = "PRAGMA table_info(" + QZDBLocal::Ident(sTable) + ")";
	if (sqlite3_prepare_v2(m_pDB, (LPCTSTR)sSql, -1, &st, nullptr) != SQLITE_OK)
		return 0;
	int n = 0;
	while (sqlite3_step(st) == SQLITE_ROW)
		++n;
	sqlite3_finalize(st);
	return n;
}

long CKDB::CountRows(const CString& sTable, const CString& sFilter) const
{
	if (m_pDB == nullptr)
		return 0;
	CString sSql = "SELECT COUNT(*) FROM " + QZDBLocal::Ident(sTable);
	if (!sFilter.IsEmpty())
		sSql += " WHERE " + sFilter;
	sqlite3_stmt* st = nullptr;
	if (sqlite3_prepare_v2(m_pDB, (LPCTSTR)sSql, -1, &st, nullptr) != SQLITE_OK)
		return 0;
	long n = 0;
	if (sqlite3_step(st) == SQLITE_ROW)
		n = (long)sqlite3_column_int64(st, 0);
	sqlite3_finalize(st);
	return n;
}

BOOL CKDBTable::Open(const CString& sPath, const CString& sTable)
{
	m_sTableName = sTable;
	const BOOL b = m_db.Open(sPath);
	m_nFieldCount = b ? m_db.GetFieldCount(sTable) : 0;
	return b;
}

void CKDBTable::CheckDataItems() { m_nItemCount = m_db.CountRows(m_sTableName, m_sFilterQuery); }

void CKDBBlob::SetData(const void* p, unsigned int n)
{
	Clean();
	if (p == nullptr || n == 0)
		return;
	m_pData = new BYTE[n];
	std::memcpy(m_pData, p, n);
	m_nSize = n;
}

void CKDBBlob::Clean()
{
	delete[] m_pData;
	m_pData = nullptr;
	m_nSize = 0;
}
