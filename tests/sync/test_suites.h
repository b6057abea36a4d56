#pragma once
// The test classes of the sync folder, run one after the other by one executable.

int runSyncFilesTests(int argc, char** argv);
int runSyncFollowerTests(int argc, char** argv);
int runLinksWindowTests(int argc, char** argv);
int runSpritmonitorEntriesTests(int argc, char** argv);
int runSpritmonitorClientTests(int argc, char** argv);
int runSpritmonitorLinkDialogTests(int argc, char** argv);
int runSpritmonitorFollowerTests(int argc, char** argv);
