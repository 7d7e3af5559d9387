A run record whose every text holds markup characters, as a stray instrument reply or a file
name can: the page shows each as text, from the title to the boxes, charts and their notes.

  $ printf '1\nC&D\n25\n0\n30\n1e9, (-5,0,0), (-4,0,0), (-3,0,0), (-2,0,0)\n' > 'rcvrCharRaw_C&D.txt'
  > mkdir run && cp "$FILES/marked-run.json" run/run.json
  $ rcvrchar report --run run -o r.html && grep -o '<title>.*</title>\|<h[1-3]>[^<]*\|<t[hd][^>]*>[^<]*\|<li class[^>]*>[^<]*\|<p class[^>]*>[^<]*\|<figcaption>[^<]*' r.html
  Wrote r.html
  <title>Receiver characterization of T&lt;1&gt;&amp; S&lt;2&gt;&amp;, &lt;start&amp;&gt;</title>
  <h1>Receiver characterization of T&lt;1&gt;&amp; S&lt;2&gt;&amp;, &lt;start&amp;&gt;
  <th>Instrument
  <td>Maker &lt;&amp;&gt; &quot;Co&quot;,T&lt;1&gt;,S&amp;N,A.1
  <th>Options
  <td>0&lt;1&gt;, &amp;2
  <th>Analyzer
  <td>sim:&lt;a&amp;b&gt;.json
  <th>Configuration
  <td>cfg/&lt;c&amp;d&gt;.dat
  <th>Configuration SHA-256
  <td>&lt;sha&amp;&gt;
  <th>Started
  <td>&lt;start&amp;&gt;
  <th>Ended
  <td>&lt;end&amp;&gt;
  <th>Exit status
  <td>3
  <th>History folder
  <td>history/&lt;h&amp;&gt;
  <th>Backups made
  <td>backups/&lt;b&amp;&gt;, two&amp;
  <h2>Receivers
  <th>Receiver
  <th>Outcome
  <th>Retests
  <th>Stored in
  <th>Files
  <th>Backup of what it replaced
  <td>A&lt;&amp;&gt;
  <td class="failed">failed &lt;x&gt;
  <td>2
  <td>flash &amp; &lt;drive&gt;
  <td>rcvrCharRaw_&lt;A&gt;.txt, x&amp;y.csv
  <td>backups/&lt;b&amp;&gt;
  <td>B&amp;
  <td class="defaulted">defaulted
  <td>0
  <td>nothing
  <td>other &lt;&amp;&gt;.csv
  <td>none
  <td>C&amp;D
  <td class="characterized">characterized
  <td>0
  <td>&lt;flash&gt;
  <td>rcvrCharRaw_C&amp;D.txt
  <td>backups/&lt;gone&amp;&gt;
  <h2>Compression points (dBm), lowest to highest over frequency
  <th>Receiver
  <th>0.05 dB
  <th>0.1 dB
  <th>0.2 dB
  <th>0.5 dB
  <th>Frequencies failing the criteria
  <td>A&lt;&amp;&gt;
  <td colspan="5" class="note">rcvrCharRaw_&lt;A&gt;.txt is no longer in .
  <td>B&amp;
  <td colspan="5" class="note">the run wrote no raw result file for this receiver
  <td>C&amp;D
  <td>-5.00 to -5.00
  <td>-4.00 to -4.00
  <td>-3.00 to -3.00
  <td>-2.00 to -2.00
  <td>0
  <h2>Charts
  <h3>Receiver A&lt;&amp;&gt;
  <p class="note">No chart: rcvrCharRaw_&lt;A&gt;.txt is no longer in .
  <h3>Receiver B&amp;
  <p class="note">No chart: the run wrote no raw result file for this receiver
  <h3>Receiver C&amp;D
  <figcaption>Compression power of C&amp;D from rcvrCharRaw_C&amp;D.txt
  <p class="note">No overlay with the earlier characterization: Cannot read the backup manifest ./backups/&lt;gone&amp;&gt;/manifest.json: no such file, or it cannot be opened
  <h2>Warnings
  <li class="warning">warn &lt;&amp;&gt; one
  <h2>Boxes shown
  <th>Caption
  <th>Text
  <th>Answer
  <td>Cap &lt;&amp;&gt;
  <td>Text &lt;&amp;&gt; &quot;q&quot;
  <td>OK &amp; &lt;yes&gt;
