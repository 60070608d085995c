/*
 * Runs the path functions over a table of paths, each row giving one path and the five parts
 * expected from it, and then checks the replacing of extensions. The functions work on text alone,
 * so none of these files has to exist.
 */
#include "common/file/FilePath.h"

#include <gtest/gtest.h>

// Every part of a path from one table: dots in folders, several dots in the
// name, no extension, Hangul, blanks, both separators, the root.
TEST(FilePath, PartsOfAPath)
{
	const struct
	{
		const char* path;
		const char* folder;
		const char* name;
		const char* title;
		const char* ext;
		// The path without its extension. It also loses a closing dot: "/w/name." gives "/w/name",
		// though its extension is empty.
		const char* without;
	} cases[] = {
	    {"/w/p/bridge.brp", "/w/p", "bridge.brp", "bridge", "brp", "/w/p/bridge"},
	    {"/w/pa.th 한글/x.y.brp", "/w/pa.th 한글", "x.y.brp", "x.y", "brp", "/w/pa.th 한글/x.y"},
	    {"/w/a.v2/bridge", "/w/a.v2", "bridge", "bridge", "", "/w/a.v2/bridge"},
	    {"/w/a.v2/", "/w/a.v2", "", "", "", "/w/a.v2/"},
	    {"/w/my files/교량 1.brp", "/w/my files", "교량 1.brp", "교량 1", "brp", "/w/my files/교량 1"},
	    {"/w/1.0.3/a.b.c.d", "/w/1.0.3", "a.b.c.d", "a.b.c", "d", "/w/1.0.3/a.b.c"},
	    {"/w/.velmo", "/w", ".velmo", ".velmo", "", "/w/.velmo"},
	    {"/w/.velmo.bak", "/w", ".velmo.bak", ".velmo", "bak", "/w/.velmo"},
	    {"/w/name.", "/w", "name.", "name", "", "/w/name"},
	    {"C:\\work.1\\교량.brp", "C:\\work.1", "교량.brp", "교량", "brp", "C:\\work.1\\교량"},
	    {"C:\\a.b/c\\d.e", "C:\\a.b/c", "d.e", "d", "e", "C:\\a.b/c\\d"},
	    {"/bridge.brp", "/", "bridge.brp", "bridge", "brp", "/bridge"},
	    {"x.y.brp", "", "x.y.brp", "x.y", "brp", "x.y"},
	    {"bridge", "", "bridge", "bridge", "", "bridge"},
	    {"", "", "", "", "", ""},
	};
	for (const auto& c : cases)
	{
		const CString path(c.path);
		// The cast hands the macro a plain char pointer, so the texts are compared, not the
		// addresses. The path is printed on failure to tell the rows apart.
		EXPECT_STREQ((LPCTSTR)GetPathFolder(path), c.folder) << c.path;
		EXPECT_STREQ((LPCTSTR)GetPathFileName(path), c.name) << c.path;
		EXPECT_STREQ((LPCTSTR)GetPathFileTitle(path), c.title) << c.path;
		EXPECT_STREQ((LPCTSTR)GetPathExtension(path), c.ext) << c.path;
		EXPECT_STREQ((LPCTSTR)GetPathWithoutExtension(path), c.without) << c.path;
	}
}

TEST(FilePath, ChangeExtensionTouchesOnlyTheFileName)
{
	EXPECT_STREQ((LPCTSTR)ChangePathExtension("/w/pa.th 한글/x.y.brp", "s2k"), "/w/pa.th 한글/x.y.s2k");
	// With no extension to replace, the new one is added; the dot in the folder name is not taken
	// for one.
	EXPECT_STREQ((LPCTSTR)ChangePathExtension("/w/pa.th 한글/x", "s2k"), "/w/pa.th 한글/x.s2k");
	// An empty extension takes the dot away too.
	EXPECT_STREQ((LPCTSTR)ChangePathExtension("/w/pa.th/x.anl", ""), "/w/pa.th/x");
}
