#pragma once
// The test classes of Spritmonitor's web interface, run one after the other by one executable.

int runSpritmonitorEntriesTests(int argc, char** argv);
int runSpritmonitorClientTests(int argc, char** argv);
int runSpritmonitorLinkDialogTests(int argc, char** argv);
