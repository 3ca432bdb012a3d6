<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>Language</name>
    <message>
        <location filename="../data/language.cpp" line="+147"/>
        <source>The language of the texts: id (Bahasa Indonesia) or en (English). Without it, the language last chosen in the window, else the system&apos;s.</source>
        <translation>Bahasa teks: id (Bahasa Indonesia) atau en (English). Bila tidak diberikan, dipakai bahasa yang terakhir dipilih di jendela, atau bahasa sistem.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>--lang: &quot;%1&quot; is neither id nor en</source>
        <translation>--lang: &quot;%1&quot; bukan id maupun en</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../ui/sheetcommands.cpp" line="+16"/>
        <location line="+18"/>
        <source>Save calculation sheet</source>
        <translation>Simpan lembar perhitungan</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>PDF documents (*.pdf)</source>
        <translation>Dokumen PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The calculation sheet was not saved.</source>
        <translation>Lembar perhitungan tidak disimpan.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot write %1:
%2</source>
        <translation>Tidak dapat menulis %1:
%2</translation>
    </message>
</context>
<context>
    <name>SearchTableModel</name>
    <message>
        <location filename="../ui/searchtablemodel.cpp" line="+81"/>
        <source>Pass</source>
        <translation>Iterasi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>low (mm)</source>
        <translation>batas bawah (mm)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>high (mm)</source>
        <translation>batas atas (mm)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>c (mm)</source>
        <translation>c (mm)</translation>
    </message>
</context>
<context>
    <name>SectionView</name>
    <message>
        <location filename="../ui/sectionview.cpp" line="+45"/>
        <source>No calculation to draw yet.</source>
        <translation>Belum ada perhitungan untuk digambar.</translation>
    </message>
</context>
<context>
    <name>WorkingWindow</name>
    <message>
        <location filename="../ui/workingwindow.cpp" line="+47"/>
        <source>Tipe 1 (apex compressed)</source>
        <translation>Tipe 1 (puncak tertekan)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipe 2 (base compressed)</source>
        <translation>Tipe 2 (alas tertekan)</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>1 pass</source>
        <translation>1 iterasi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 passes</source>
        <translation>%1 iterasi</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Working – Triangle beam with double rebar</source>
        <translation>Langkah perhitungan – Balok segitiga tulangan rangkap</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Values</source>
        <translation>Nilai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Section</source>
        <translation>Penampang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>Pencarian</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copies the table shown as tab-separated text for a spreadsheet (its selected rows, or all), or the drawing as a picture</source>
        <translation>Menyalin tabel yang tampil sebagai teks berpemisah tab untuk lembar kerja (baris yang dipilih, atau semuanya), atau gambar penampang sebagai citra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>No calculation yet: press RUN in the main window to calculate the values in its boxes.</source>
        <translation>Belum ada perhitungan: tekan RUN di jendela utama untuk menghitung nilai di kotak-kotaknya.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>These values no longer match the boxes: press RUN to calculate them again.</source>
        <translation>Nilai-nilai ini tidak lagi sesuai dengan isi kotak: tekan RUN untuk menghitungnya kembali.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Symbol</source>
        <translation>Simbol</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Meaning</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Nilai</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unit</source>
        <translation>Satuan</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>|㥏| of each pass</source>
        <translation>|ΔF| tiap iterasi</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+12"/>
        <source>|㥏| (N)</source>
        <translation>|ΔF| (N)</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>tolerance %1 N</source>
        <translation>toleransi %1 N</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>pass</source>
        <translation>iterasi</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Mn = %1 kN-m, %2</source>
        <translation>Mn = %1 kN-m, %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Calculated for %1.</source>
        <translation>Dihitung untuk %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Balanced steel area: %1.</source>
        <translation>Luas tulangan kondisi seimbang: %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The search did not run: %1.</source>
        <translation>Pencarian tidak dijalankan: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of bisection on c between 0 and d, until |㥏| &lt; %2 N; the last gives c = %3 mm.</source>
        <translation>%1 metode bagi dua pada c antara 0 dan d, hingga |ΔF| &lt; %2 N; iterasi terakhir memberikan c = %3 mm.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 of bisection on c between 0 and d; the search stopped without a result at c = %2 mm: %3.</source>
        <translation>%1 metode bagi dua pada c antara 0 dan d; pencarian berhenti tanpa hasil pada c = %2 mm: %3.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>%1 with 㥏 of 0 or not a finite number not plotted: a log scale cannot show them.</source>
        <translation>%1 dengan ΔF bernilai 0 atau bukan bilangan berhingga tidak digambarkan: skala logaritmik tidak dapat menampilkannya.</translation>
    </message>
</context>
<context>
    <name>formTarvo</name>
    <message>
        <location filename="../ui/formtarvo.cpp" line="+61"/>
        <source>Double-click, or press %1, for the working of this calculation.</source>
        <translation>Klik dua kali, atau tekan %1, untuk melihat langkah perhitungan ini.</translation>
    </message>
    <message>
        <location line="+209"/>
        <source>Cannot read default.txt</source>
        <translation>Tidak dapat membaca default.txt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>default.txt is empty</source>
        <translation>default.txt kosong</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>default.txt: %1 of %2 values</source>
        <translation>default.txt: %1 dari %2 nilai</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Show working…</source>
        <translation>Tampilkan langkah perhitungan…</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Warnings</source>
        <translation>Peringatan</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save calculation sheet…</source>
        <translation>Simpan lembar perhitungan…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print…</source>
        <translation>Cetak…</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Click for the working.</source>
        <translation>Klik untuk melihat langkah perhitungan.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>The values were not saved.</source>
        <translation>Nilai-nilai tidak disimpan.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write %1:
%2</source>
        <translation>Tidak dapat menulis %1:
%2</translation>
    </message>
</context>
</TS>
